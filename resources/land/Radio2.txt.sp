Super6 y Spiel77
Solo Super6
Solo Spiel77
Ni Super6 ni Spiel77
