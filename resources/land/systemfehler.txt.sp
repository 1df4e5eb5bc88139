No se encuentra el archivo o la carpeta
Acceso denegado
Operación no permitida
No queda espacio en el disco
Cuota de disco del usuario agotada
El disco está protegido contra escritura
Es una carpeta, no un archivo
Una parte de la ruta no es una carpeta
El archivo ya existe
Error de entrada/salida del disco
Demasiados archivos abiertos
El nombre del archivo es demasiado largo
El archivo es demasiado grande
Demasiados enlaces simbólicos
El archivo está en uso
El archivo está bloqueado en este momento
No se puede mover entre discos distintos
Memoria insuficiente
No se encontró el servidor
No se puede conectar con el servidor
El servidor no respondió a tiempo
La respuesta del servidor es demasiado grande
La transferencia ha fallado
Error del sistema
