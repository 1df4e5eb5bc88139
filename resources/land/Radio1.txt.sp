Reintegro al azar
Reintegro más atrasado
Reintegro más frecuente
