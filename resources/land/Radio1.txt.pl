losowa supercyfra
najdłużej zaległa supercyfra
najczęściej losowana supercyfra
