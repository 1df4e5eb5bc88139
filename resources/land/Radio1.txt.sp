Supernúmero al azar
Supernúmero más atrasado
Supernúmero más frecuente
