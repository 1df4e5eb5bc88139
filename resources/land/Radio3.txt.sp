frecuencia
atraso
