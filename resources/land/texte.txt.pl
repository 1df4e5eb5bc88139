Najmniejsza suma (%1) nie może być większa od największej (%2)
Największa suma (%1) nie może być mniejsza od najmniejszej (%2)
Nie można utworzyć pliku blokady "%1": %2
Nie można zablokować folderu danych "%1": %2
Inny proces Tessaro właśnie zapisuje do folderu danych "%1"; spróbuj ponownie później
Inny proces Tessaro (proces %2) właśnie zapisuje do folderu danych "%1"; spróbuj ponownie później
Nie można otworzyć pliku
Nie można zapisać pliku
Nie można odczytać pliku
"%1" nie jest zwykłym plikiem
Plik "%1" jest za duży (ponad %2 bajtów)
"%1" jest folderem, a nie plikiem
Nie można utworzyć pliku tymczasowego
Nie można przygotować pliku tymczasowego
Nie można utrwalić pliku na dysku
Nie można zastąpić pliku
data nie jest liczbą (%1)
data nie jest pełnym dniem (%1)
data leży poza kalendarzem (%1)
%1. liczba to %2 (dozwolone 1..49)
liczba %1 się powtarza
liczba dodatkowa to %1 (dozwolone 1..49)
liczba dodatkowa %1 jest też jedną z liczb wygrywających
supercyfra to %1 (dozwolone 0..9)
Spiel 77 ma cyfrę większą niż 9
Super 6 ma cyfrę większą niż 9
data wcześniejsza niż we wpisie poprzednim (%1)
dokładna kopia wcześniejszego wpisu
data już raz zapisana
Wpis %1 (%2): uszkodzony: %3
Wpis %1 (%2): %3
Brak losowania: %1
… i dalsze brakujące dni losowań: %1
Nie można odczytać pliku losowań
Plik losowań "%1" nie jest zwykłym plikiem i nie zostanie wczytany
Plik tymczasowy nie może być samym plikiem losowań: "%1"
Plik losowań "%1" nie jest zwykłym plikiem i nie zostanie zastąpiony
Analiza przerwana, przetworzono %1 %2
Brak pliku losowań "%1". Najpierw wczytaj losowania (Aktualizuj, Importuj lub Wczytaj przykłady).
Nie zapisano jeszcze żadnych losowań. Najpierw wczytaj losowania (Aktualizuj, Importuj lub Wczytaj przykłady).
%1: "%2" nie jest cyfrą 0..9
Data losowania jest nieprawidłowa
Liczba %1 nie mieści się w zakresie 1..49
Liczba dodatkowa %1 nie mieści się w zakresie 1..49
Supercyfra %1 nie mieści się w zakresie 0..9
Usunięto jedno losowanie środowe sprzed 04.06.1986
Usunięte losowania środowe sprzed 04.06.1986: %1
Plik losowań zawiera jeden błędny wpis (przycisk "Sprawdź plik losowań")
Plik losowań zawiera błędne wpisy: %1 (przycisk "Sprawdź plik losowań")
Liczba losowań: %1, plik losowań jest w porządku.
Naprawić plik losowań? Błędne wpisy zostaną usunięte, a stary plik zostanie zachowany jako kopia.
Sprawdź plik losowań
Plik losowań naprawiony: zachowano %1 z %2 wpisów, kopia: %3
Próba %1 z %2
„żadnych %2 trafień w ostatnich %3 losowaniach” odrzuciło %1 % prób
limity wspólnych liczb z innymi zakładami odrzuciły %1 % prób
wymuszona para odrzuciła %1 % prób
zakaz trójek i czwórek z rzędu odrzucił %1 % prób
granice sumy odrzuciły %1 % prób
limit liczb z ostatniego losowania odrzucił %1 % prób
limit liczb z przedostatniego losowania odrzucił %1 % prób
limit liczb z trzeciego od końca losowania odrzucił %1 % prób
minimum liczb parzystych odrzuciło %1 % prób
minimum liczb nieparzystych odrzuciło %1 % prób
„jeszcze żadnego losowania z %2 trafieniami” odrzuciło %1 % prób
minimum liczb pierwszych odrzuciło %1 % prób
Obliczanie zakładów przerwane po %1 próbach
pula liczb ma mniej niż sześć różnych liczb
Pliki CSV (data,6 liczb,liczba dodatkowa)|*.csv|Wszystkie pliki|*.*
Plik "%1" nie został wczytany, jeden wiersz jest błędny:
Plik "%1" nie został wczytany, błędne wiersze (%2):
Wiersz %1: %2
… i jeszcze %1
Wczytane losowania: %1 (nowe: %2, zastąpione: %3)
losowania.csv
Wyeksportowane losowania: %1
Liczba %1 występuje w rzędzie kilka razy i liczy się tylko raz
Port proxy "%1" nie jest liczbą
Nie udało się pobrać losowań:
Dzień %1 z %2
Nieczytelny wiersz z dnia %1:
Brak nowych losowań
Nowe losowania: 1
Nowe losowania: %1
Aktualizacja przerwana: %1
Aktualizacja zatrzymana: %1
Brak źródła internetowego
Zakład %1, liczba %2: '%3' nie jest prawidłową liczbą całkowitą
%1   Zakład %2   %3 trafień
Zakłady w bazie: brak trafień
Brak trafień
Znaleziono: 1
Znaleziono: %1
Zakłady w bazie: %1
%1 (data, zakład, trafienia):
'%1' nie jest prawidłową liczbą całkowitą
Oblicz zakłady
Analiza historyczna parametrów
Analiza historyczna losowań
Wczytaj zakłady
Usuń zakłady
Formularz zakładu
Wpisywanie
Cofanie i ponawianie jest możliwe dopiero po zakończeniu obliczeń lub analizy
Nie ma czego cofnąć
Nie ma czego ponowić
Cofnięto: zakłady są znów takie jak przed „%1”
Ponowiono: zakłady są znów takie jak po „%1”
Nie znaleziono dokumentacji: %1
Jeden wpis z pliku zakładów nie został wczytany (nie jest liczbą 1..49 lub jest nadmiarowy)
Niewczytane wpisy z pliku zakładów: %1 (nie są liczbami 1..49 lub są nadmiarowe)
nie jest plikiem zakładów (nie jest plikiem tekstowym)
nie zawiera żadnego czytelnego rzędu zakładu
"%1" nie jest listą wartości (nie jest plikiem tekstowym)
Jeden wiersz listy wartości nie jest wagą (liczbą całkowitą od 0)
Wiersze listy wartości, które nie są wagą (liczbą całkowitą od 0): %1
Wykres od daty
Wykres: %1
Zakład %1, liczba %2
Edytuj zakład %1
Kopiuj
Nie można otworzyć: %1
