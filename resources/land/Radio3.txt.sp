Frecuencia
Atraso
