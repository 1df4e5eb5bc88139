Distribución de números
Sorteos
Suma
¿Cuántas veces ha salido cada reintegro?
¿Con cuántos aciertos detenerse?
Prueba de apuestas
Acierto encontrado el:
¿Continuar?
Sorteo encontrado
Parejas
en total
Tríos
Boleto n.º 
Distribución de las sumas
Suma
Cuartetos
Detener
Calculando 
las parejas
los tríos
los cuartetos
los números atrasados
los números vecinos del último sorteo
Iniciando el cálculo de las apuestas
Apuesta
Cambie los parámetros para poder calcular 12 apuestas
Se han recalculado las apuestas

¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
Distribución de números de las apuestas
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora el 
Resultados de los ajustes actuales para sáb. y mié.
Error al introducir el número de la suerte

Elegir los números para el cálculo
Enviar el boleto por Internet
¿Qué reintegro lleva más tiempo sin salir?
Comparar con los resultados de los sorteos
Aciertos en los sorteos de la base de datos
Cuántas veces hubo números parecidos en el sorteo siguiente
Cuántas veces hubo números parecidos dos sorteos después
Cuántas veces hubo números parecidos tres sorteos después
Cantidad de números primos por apuesta en
fueron primos
Cantidad de números impares por apuesta en
fueron impares
Cantidad de números pares por apuesta en
fueron pares
¿Seguro que quiere borrar todas las apuestas?
¿Borrar todas las apuestas?


¿N.º de boleto?
No se pudo crear el archivo para enviar las apuestas. Compruebe los permisos de acceso del programa o inícielo como administrador
