Nie znaleziono pliku ani folderu
Odmowa dostępu
Operacja niedozwolona
Brak miejsca na dysku
Wyczerpano limit miejsca użytkownika
Dysk jest chroniony przed zapisem
To jest folder, a nie plik
Część ścieżki nie jest folderem
Plik już istnieje
Błąd wejścia/wyjścia dysku
Zbyt wiele otwartych plików
Nazwa pliku jest za długa
Plik jest za duży
Zbyt wiele dowiązań symbolicznych
Plik jest używany
Plik jest obecnie zablokowany
Nie można przenosić między dyskami
Za mało pamięci
Nie znaleziono serwera
Nie można połączyć się z serwerem
Serwer nie odpowiedział na czas
Odpowiedź serwera jest za duża
Przesyłanie nie powiodło się
Błąd systemowy
