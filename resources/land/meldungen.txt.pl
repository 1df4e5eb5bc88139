Rozkład liczb
Liczba losowań
Suma
Ile razy losowano poszczególne supercyfry?
Przy ilu zgodnych liczbach zatrzymać?
Test zakładu
Znaleziono trafienie w dniu :
Kontynuować?
Znaleziono losowanie
Pary
znalezione
Trójki
Numer kuponu 
Rozkład sum
Suma
Czwórki
Zatrzymaj
Obliczanie: 
Pary liczb
Trójki liczb
Czwórki liczb
Liczby zaległe
Liczby sąsiadujące z ostatnim losowaniem
Początek obliczania zakładów
Zakład
Zmień parametry, aby obliczyć 12 zakładów
Zakłady zostały ponownie obliczone

Która liczba jest zaległa, czyli od ilu losowań nie padła?
Rozkład liczb w zakładach
Twoja szczęśliwa liczba
Podaj swoją szczęśliwą liczbę dla generatora losowego!
Twoja szczęśliwa liczba to teraz 
Wyniki bieżących ustawień dla soboty i środy
Błąd przy wprowadzaniu szczęśliwej liczby

Wybierz liczby do obliczeń
Składanie kuponu online
Która supercyfra najdłużej nie padła?
Porównaj wynik losowania
Trafienia w losowaniach z bazy danych
Ile razy podobne liczby padły w następnym losowaniu
Ile razy podobne liczby padły dwa losowania później
Ile razy podobne liczby padły trzy losowania później
Liczba liczb pierwszych na zakład w ciągu
liczb to liczby pierwsze
Liczba liczb nieparzystych na zakład w ciągu
liczb to liczby nieparzyste
Liczba liczb parzystych na zakład w ciągu
liczb to liczby parzyste
Czy na pewno usunąć wszystkie zakłady?
Usunąć wszystkie zakłady?


Numer kuponu?
Nie udało się utworzyć pliku do przekazania zakładów. Sprawdź uprawnienia programu albo uruchom go jako administrator
