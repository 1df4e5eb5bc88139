La suma mínima (%1) no puede ser mayor que la máxima (%2)
La suma máxima (%1) no puede ser menor que la mínima (%2)
%1 {%2|%2 sorteo|%2 sorteos}%3%4 % %5.
número primo
no primo
Los sorteos guardados no contienen reintegro.
El archivo de bloqueo "%1" es un enlace simbólico y no se usa; elimínelo
No se puede crear el archivo de bloqueo "%1": %2
El archivo de bloqueo "%1" no es un archivo normal y no se usa; elimínelo
No se puede bloquear la carpeta de datos "%1": %2
Otro proceso de Tessaro está escribiendo en este momento en la carpeta de datos "%1"; vuelva a intentarlo más tarde
Otro proceso de Tessaro (proceso %2) está escribiendo en este momento en la carpeta de datos "%1"; vuelva a intentarlo más tarde
%1 %
El servidor redirige sin fin (más de %1 redirecciones)
La dirección no es una dirección HTTP o HTTPS
El servidor redirige a "%1"; solo se descarga por HTTP y HTTPS
No se puede abrir el archivo
No se puede escribir el archivo
No se puede leer el archivo
"%1" no es un archivo normal
El archivo "%1" es demasiado grande (más de %2 bytes)
"%1" es una carpeta, no un archivo
No se puede crear el archivo temporal
No se puede preparar el archivo temporal
No se puede guardar el archivo en el disco
No se puede reemplazar el archivo
se esperaban 8 o 9 campos (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), hay %1
la fecha %1 está fuera del calendario del archivo de sorteos (1899-12-31 .. 9999-12-31)
la fecha %1 no es una fecha AAAA-MM-DD ni dd.mm.aaaa
el número %1 aparece más de una vez
%1 %2 no es un número del 1 al 49
el complementario %1 es uno de los seis números
el complementario %1 no es un número del 1 al 49
Reintegro %1 no es una cifra del 0 al 9
la línea tiene más de %1 caracteres: %2
a un campo entre comillas le falta la comilla de cierre
la fecha %1 ya está en la línea %2
{%1|%1 línea errónea|%1 líneas erróneas}, no se importó nada
La fecha no es un número (%1)
La fecha no es un día entero (%1)
La fecha está fuera del calendario (%1)
El número %1 es %2 (se permite 1..49)
Número %1 repetido
El complementario es %1 (se permite 1..49)
El complementario %1 también es uno de los números ganadores
El reintegro es %1 (se permite 0..9)
Spiel 77 tiene una cifra mayor que 9
Super 6 tiene una cifra mayor que 9
Fecha anterior a la del registro previo (%1)
copia exacta de un registro anterior
Fecha ya guardada
Registro %1 (%2): dañado: %3
Registro %1 (%2): %3
El archivo termina con %1 bytes que no forman un registro completo
No hay sorteo el %1
… y faltan %1 días de sorteo más
No se puede leer el archivo de sorteos
El archivo de sorteos "%1" no es un archivo normal y no se lee
El archivo temporal no puede ser el propio archivo de sorteos: "%1"
El archivo de sorteos "%1" no es un archivo normal y no se reemplaza
* a más de dos errores estándar del azar
Demasiado pocas comparaciones para juzgar frente al azar.
Sin diferencia con el azar: ninguna de las %1 clases de aciertos se desvía más de dos errores estándar.
Llamativo: 1 de %1 clases de aciertos se desvía del azar en más de dos errores estándar, %2 (%3, error estándar %4); con %1 clases esto también ocurre a menudo por puro azar.
Llamativo: %1 de %2 clases de aciertos se desvían del azar en más de dos errores estándar, sobre todo %3 (%4, error estándar %5); con %2 clases esto también ocurre a menudo por puro azar.
{%1|%1 sorteo|%1 sorteos}
Análisis interrumpido tras {%1|%1 sorteo|%1 sorteos}
%1x + compl.
Ajustes frente al azar (mismos sorteos, las mismas apuestas)
Categoría
Sáb.
Mié.
Azar sáb.
Azar mié.
Diferencia
Error estándar
{%1|%1 apuesta|%1 apuestas}
Análisis histórico de los parámetros
Aciertos
{%1|%1 sorteo|%1 sorteos}, {%2|%2 apuesta comprobada|%2 apuestas comprobadas}
Azar: los mismos sorteos con tantas apuestas de números al azar
Informe guardado en %1
Falta el nombre del archivo de apuestas tras "D"
El boleto no contiene ninguna apuesta completa (seis números distintos del 1 al 49).
6 aciertos
5 aciertos + complementario
5 aciertos
4 aciertos + complementario
4 aciertos
3 aciertos + complementario
3 aciertos
sin premio
Algún premio
Compl.: %1
Suma: %1
Falta el archivo de sorteos "%1". Cargue primero los sorteos (Actualizar, Importar o Datos de ejemplo).
Aún no hay sorteos guardados. Cargue primero los sorteos (Actualizar, Importar o Datos de ejemplo).
Fecha
Número %1
Complementario
Reintegro
Spiel 77
Super 6
%1 no está en %2..%3
"%1" no es una cifra 0..9
un sorteo de miércoles
%1 sorteos de miércoles
Al guardar se eliminan del archivo de sorteos %1 anteriores al 04.06.1986 (esos sorteos no se conservan al reescribir el archivo). El archivo anterior se guarda como copia. ¿Guardar de todos modos?
Guardar sorteo
Se ha eliminado un sorteo de miércoles anterior al 04.06.1986
Se han eliminado %1 sorteos de miércoles anteriores al 04.06.1986
complementario %1
Sorteo del %1 guardado
¿Eliminar el sorteo del %1? El archivo anterior se guarda como copia.
¿Eliminar los %1 sorteos del %2? El archivo anterior se guarda como copia.
Eliminar sorteo
Sorteo del %1 eliminado; copia del archivo anterior: %2
(botón "Comprobar archivo de sorteos")
El archivo de sorteos tiene un registro defectuoso
El archivo de sorteos tiene %1 registros defectuosos
El archivo de sorteos tiene un registro dañado; todos los análisis lo omiten
El archivo de sorteos tiene %1 registros dañados; todos los análisis los omiten
El archivo de sorteos tiene %1 registros defectuosos; todos los análisis omiten los %2 dañados
%1 sorteos; el archivo de sorteos está en orden.
¿Reparar el archivo de sorteos? Se eliminarán los registros defectuosos y el archivo anterior se conservará como copia.
Comprobar archivo de sorteos
Archivo de sorteos reparado: se conservan %1 de %2 registros; copia: %3
Cargue primero los datos de los sorteos
Intento %1 de %2
«sin %2 aciertos en los últimos %3 sorteos» rechazó el %1 % de los intentos
los límites de coincidencias con otras apuestas rechazaron el %1 % de los intentos
la pareja forzada rechazó el %1 % de los intentos
la prohibición de series de tres o cuatro rechazó el %1 % de los intentos
los límites de la suma rechazaron el %1 % de los intentos
el límite de números del último sorteo rechazó el %1 % de los intentos
el límite de números del penúltimo sorteo rechazó el %1 % de los intentos
el límite de números del antepenúltimo sorteo rechazó el %1 % de los intentos
el mínimo de números pares rechazó el %1 % de los intentos
el mínimo de números impares rechazó el %1 % de los intentos
«ningún sorteo con %2 aciertos» rechazó el %1 % de los intentos
el mínimo de números primos rechazó el %1 % de los intentos
Cálculo de apuestas interrumpido tras %1 intentos
la reserva de números tiene menos de seis números distintos
Archivos CSV (fecha, 6 números, complementario)|*.csv|Todos los archivos|*.*
No se ha importado el archivo "%1" porque una línea es incorrecta:
No se ha importado el archivo "%1" porque %2 líneas son incorrectas:
Línea %1: %2
… y %1 más
%1 sorteos importados (%2 nuevos, %3 reemplazados)
sorteos.csv
%1 sorteos exportados
El número %1 entra en el cálculo con el peso %2
%1 Parar
Recibidos %1 bytes
¡%1 todavía no disponible!
Error: %1 %2
Línea ilegible del %1:
La respuesta para el %1 tiene %2 líneas; un día tiene como mucho un sorteo y una corrección. Las otras %3 líneas no se han tomado.
El puerto del proxy "%1" no es un número
Día %1 de %2
Cargando
No se han podido descargar los sorteos:
¡No se garantiza la exactitud de los números!
Ningún sorteo nuevo
1 sorteo nuevo
%1 sorteos nuevos
Actualización interrumpida: %1
Actualización detenida: %1
Ninguna fuente de Internet
Mín: %1 Máx: %2  %3
Mín: %1  Máx: %2  %3
Brandels Tessaro apuestas para %1
Apuesta %1, número %2: '%3' no es un número entero válido
%1   Apuesta %2   %3 aciertos
Apuestas en la base de datos: ninguna coincidencia
Ninguna coincidencia
Buscado: los sorteos del %1 (fecha de inicio en la página «Gráfico») al %2 (fecha en la página «Base de datos»)
1 coincidencia
%1 coincidencias
Apuestas en la base de datos: %1
%1 (fecha, apuesta, aciertos):
'%1' no es un número entero válido
Calcular apuestas
Análisis histórico de los sorteos
Cargar apuestas
Borrar apuestas
Formulario de apuesta
Entrada
Deshacer y rehacer solo son posibles cuando termine el cálculo o el análisis
Nada que deshacer
Nada que rehacer
Deshecho: las apuestas vuelven a estar como antes de «%1»
Rehecho: las apuestas vuelven a estar como después de «%1»
Apuestas borradas; «Deshacer» en el menú «Edición» las recupera
anteriores
siguiente
2.º siguiente
3.º siguiente
Análisis histórico: números comunes de los sorteos
¿Cuántos números compartió cada sorteo con los sorteos anteriores y los tres siguientes, y con qué frecuencia lo harían números al azar?
Azar
Comparaciones: anteriores %1, siguiente %2, 2.º siguiente %3, 3.º siguiente %4
Azar: el número esperado si cada sorteo fuera de seis números al azar
Las clases con menos de 5 casos esperados no se valoran.
--data espera una carpeta
No se ha encontrado la documentación: %1
El número %1 aparece varias veces en la apuesta y solo cuenta una vez
Spiel77: %1
Super6: %1
Archivo de apuestas|*.qtf
No se ha cargado una entrada del archivo de apuestas (no es un número del 1 al 49 o sobra)
No se han cargado %1 entradas del archivo de apuestas (no son números del 1 al 49 o sobran)
no es un archivo de apuestas (no es un archivo de texto)
no contiene ninguna apuesta legible
Lista de pesos|*.qnl
"%1" no es una lista de pesos (no es un archivo de texto)
Una línea de la lista de pesos no es un peso (número entero desde 0)
%1 líneas de la lista de pesos no son pesos (número entero desde 0)
Un sistema necesita de %1 a %2 números, hay %3 elegidos.
El número %1 no está entre 1 y 49.
El número %1 está elegido dos veces.
La garantía vale cuando salen de 1 a 6 de los números elegidos, no %1.
%1 aciertos si salen %2: los aciertos deben estar entre 1 y %2.
El cálculo se detuvo antes de que un sistema estuviera completo.
El sistema calculado no cumple su garantía; no se muestra.
El sistema no tiene boleto %1.
El precio %1 no es un importe.
Gráfico desde la fecha
Gráfico: %1
Apuesta %1, número %2
Editar apuesta %1
Introducir los números del sorteo
Número %1
p. ej. http://127.0.0.1:8080
Qué números para el cálculo
Categoría de premio
Sus apuestas
Apuestas al azar
Probabilidad por categoría de premio (logarítmica)
%1 apuestas completas distintas de %2 sorteos posibles (con complementario). Apuestas premiadas por sorteo de media: %3, con apuestas al azar %4. Ninguna elección de números hace más probable una sola apuesta; las apuestas que se solapan solo reducen la probabilidad de ganar algo.
Probabilidades del boleto
Copiar
No se ha abierto: %1
Resultado
Guardar
Imprimir
Cerrar
Analisis.txt
Archivos de texto|*.txt|Todos los archivos|*.*
Guardado en %1
Imprimir informe
Sistema de los números elegidos
Números elegidos (%1): %2
aciertos
si salen
Sistema completo (todas las apuestas)
Calcular
Garantía:
aciertos si
de los números elegidos salen
Progreso
Apuestas del sistema
Boleto
Poner en el boleto
Guardar …
Detener
Calculando el sistema …
Detenido: el sistema más pequeño encontrado hasta entonces.
Terminado.
Construyendo la primera solución …
Primera solución: %1 apuestas, la mejor hasta ahora: %2, cota inferior: %3
desconocido (precio en Opciones de Internet)
Una apuesta, coste %1.
%1 apuestas en un boleto, coste %2.
%1 apuestas en %2 boletos, coste %3.
Sistema completo: cada apuesta de seis de los números.
Garantía de %1 aciertos si salen %2 de los números: comprobada para las %3 posibilidades.
Primera solución (voraz): %1 apuestas, cota inferior: %2.
Menor tamaño publicado: %1.
Sistema.qtf
%1 de los archivos %2 a %3 ya existen. ¿Reemplazarlos?
Guardar sistema
%1 boletos guardados: %2 a %3
idioma desconocido %1; los códigos son %2
no se encontraron los archivos de idioma (%1)
la carpeta de datos "%1" no existe
--set espera NOMBRE=VALOR, se recibió "%1"
%1: "%2" no es una fecha (AAAA-MM-DD)
no hay archivo de sorteos en "%1"; importe un historial con "tessaro-cli import ARCHIVO"
%1: no se pueden elegir fechas anteriores al %2
--from %1 es posterior a --to %2
--answers: "%1" no es ni y ni n
el análisis terminó con «No» sin informe
ajuste %1: "%2" no es 0 ni 1
--lock: "%1" no es una apuesta 1..12
Sorteo: %1   (complementario %2, reintegro %3, %4, registro %5)
%1. Apuesta
aciertos %1
Suma %1
(* acierto, + acierto del complementario, ! tres o más)
Estadística (aciertos: sin/con complementario):
Mejor resultado: %1
Número de boleto: %1
(premiado)
no hay sorteos guardados en "%1"; importe un historial con "tessaro-cli import ARCHIVO"
apuesta %1: %2 aciertos
complementario %1  reintegro %2
… y {%1|%1 línea errónea más|%1 líneas erróneas más}
{%1|%1 sorteo importado|%1 sorteos importados}: %2 nuevos, %3 sustituidos
no se pueden escribir los sorteos en la salida estándar
{%1|%1 registro|%1 registros}, %2 dañados, %3 fuera de orden, {%4|%4 copia|%4 copias}, {%5|%5 fecha duplicada|%5 fechas duplicadas}, {%6|%6 día de sorteo ausente|%6 días de sorteo ausentes}
el archivo de sorteos necesita una reparación: "tessaro-cli repair"
el archivo de sorteos está en orden; no se cambió nada
Se conservan %1 de {%2|%2 registro|%2 registros} por orden de fecha; el archivo anterior queda como "%3"
bloqueada
Estado: %1
Estado del azar: %1
Intentos: %1
Chekcbox20=1: la selección de números necesita la ventana; generate funciona sin ella
idioma desconocido %1
Archivos de idioma: %1
Apuestas completas distintas: %1 (de %2 líneas leídas)
Resultados posibles: %1 (cada seis de 49 con cada complementario)
estas apuestas
total
Apuestas premiadas por sorteo (media): %1 (apuestas al azar: %2)
--full forma todas las apuestas de seis; no admite --guarantee ni --if
indique la garantía con --guarantee T --if M, o --full
--seconds: %1 no es un número de segundos mayor que 0 y hasta 3600
--out: no se puede crear la carpeta %1
--out: %1 ya existe; elija una carpeta sin archivos de sistema
Números (%1):%2
Sistema completo: todas las apuestas de seis de los números
Garantía: %1 si %2 (comprobada para cada %2 de los números)
Apuestas: %1
voraz: %1, cota inferior: %2
mejor publicado: %1
Boletos de doce apuestas: %1
Guardado: %1
estadística desconocida "%1"
distribution necesita --tips ARCHIVO.qtf
--tips solo va con distribution
falló la transferencia
500 aún no disponible
el archivo anterior queda como "%1"
--proxy espera HOST:PUERTO, se recibió "%1"
no hay servidor de actualización: indique --server URL (p. ej. http://127.0.0.1:8080)
Sorteos añadidos: %1
{%1|%1 día consultado|%1 días consultados}, {%2|%2 sorteo añadido|%2 sorteos añadidos}
, terminó con un error
la actualización terminó con un error
enter espera FECHA y siete números: seis números y el complementario (y el reintegro como octavo)
añadido: %1
insertado: %1
corregido: %1
%1 registros del %2 sustituidos
{%1|%1 registro borrado|%1 registros borrados} del %2
{%1|se omitió %1 registro dañado|se omitieron %1 registros dañados} ("tessaro-cli verify" los lista, "tessaro-cli repair" los elimina)
no se puede escribir la salida
