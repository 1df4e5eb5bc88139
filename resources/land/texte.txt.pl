Najmniejsza suma (%1) nie może być większa od największej (%2)
Największa suma (%1) nie może być mniejsza od najmniejszej (%2)
%1 {%2|%2 losowania|%2 losowań|%2 losowań}%3%4% %5.
liczba pierwsza
nie pierwsza
Zapisane losowania nie zawierają supercyfry.
Plik blokady "%1" jest dowiązaniem symbolicznym i nie jest używany; usuń go
Nie można utworzyć pliku blokady "%1": %2
Plik blokady "%1" nie jest zwykłym plikiem i nie jest używany; usuń go
Nie można zablokować folderu danych "%1": %2
Inny proces Tessaro właśnie zapisuje do folderu danych "%1"; spróbuj ponownie później
Inny proces Tessaro (proces %2) właśnie zapisuje do folderu danych "%1"; spróbuj ponownie później
%1 %
Serwer przekierowuje bez końca (ponad %1 przekierowań)
Adres nie jest adresem HTTP ani HTTPS
Serwer przekierowuje do "%1"; pobieranie tylko przez HTTP i HTTPS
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
oczekiwano 8 lub 9 pól (date,n1,n2,n3,n4,n5,n6,bonus[,superzahl]), znaleziono: %1
data %1 leży poza kalendarzem pliku losowań (1899-12-31 .. 9999-12-31)
data %1 nie jest datą RRRR-MM-DD ani dd.mm.rrrr
liczba %1 występuje więcej niż raz
%1 %2 nie jest liczbą od 1 do 49
liczba dodatkowa %1 jest jedną z sześciu liczb
liczba dodatkowa %1 nie jest liczbą od 1 do 49
supercyfra %1 nie jest cyfrą od 0 do 9
wiersz jest dłuższy niż %1 znaków: %2
polu w cudzysłowie brakuje cudzysłowu zamykającego
data %1 jest już w wierszu %2
{%1|%1 błędny wiersz|%1 błędne wiersze|%1 błędnych wierszy}, niczego nie wczytano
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
Plik kończy się %1 bajtami, które nie tworzą całego wpisu
Brak losowania: %1
… i dalsze brakujące dni losowań: %1
Nie można odczytać pliku losowań
Plik losowań "%1" nie jest zwykłym plikiem i nie zostanie wczytany
Plik tymczasowy nie może być samym plikiem losowań: "%1"
Plik losowań "%1" nie jest zwykłym plikiem i nie zostanie zastąpiony
* ponad dwa błędy standardowe od przypadku
Za mało porównań, by ocenić względem przypadku.
Brak różnicy względem przypadku: żadna z %1 klas trafień nie odbiega o więcej niż dwa błędy standardowe.
Uwaga: 1 z %1 klas trafień odbiega od przypadku o ponad dwa błędy standardowe, %2 (%3, błąd standardowy %4); przy %1 klasach zdarza się to często także przez czysty przypadek.
Uwaga: %1 z %2 klas trafień odbiega od przypadku o ponad dwa błędy standardowe, najwyraźniej %3 (%4, błąd standardowy %5); przy %2 klasach zdarza się to często także przez czysty przypadek.
{%1|%1 losowanie|%1 losowania|%1 losowań}
Analizę przerwano po {%1|%1 losowaniu|%1 losowaniach|%1 losowaniach}
%1x + dod.
Ustawienia a przypadek (te same losowania, tyle samo zakładów)
Klasa
Sob.
Śr.
Przypadek Sob.
Przypadek Śr.
Różnica
Błąd standardowy
{%1|%1 zakład|%1 zakłady|%1 zakładów}
Analiza historyczna parametrów
Trafienia
{%1|%1 losowanie|%1 losowania|%1 losowań}, sprawdzone zakłady: %2
Przypadek: te same losowania z tyloma samymi zakładami z liczb losowych
Raport zapisano jako %1
Po "D" brakuje nazwy pliku zakładów
Kupon nie zawiera pełnego zakładu (sześć różnych liczb od 1 do 49).
6 trafień
5 trafień + liczba dodatkowa
5 trafień
4 trafienia + liczba dodatkowa
4 trafienia
3 trafienia + liczba dodatkowa
3 trafienia
brak wygranej
Jakakolwiek wygrana
Dod.: %1
Suma: %1
Brak pliku losowań "%1". Najpierw wczytaj losowania (Aktualizuj, Importuj lub Wczytaj przykłady).
Nie zapisano jeszcze żadnych losowań. Najpierw wczytaj losowania (Aktualizuj, Importuj lub Wczytaj przykłady).
Data
Liczba %1
Liczba dodatkowa
Supercyfra
Spiel 77
Super 6
%1 nie mieści się w %2..%3
"%1" nie jest cyfrą 0..9
jedno losowanie środowe
%1 losowań środowych
Zapis usunie z pliku losowań %1 sprzed 04.06.1986 (takie losowania nie są przenoszone przy przepisywaniu pliku). Stary plik zostanie zachowany jako kopia. Zapisać mimo to?
Zapisz losowanie
Usunięto jedno losowanie środowe sprzed 04.06.1986
Usunięte losowania środowe sprzed 04.06.1986: %1
liczba dodatkowa %1
Zapisano losowanie z %1
Usunąć losowanie z %1? Stary plik zostanie zachowany jako kopia.
Usunąć %1 losowania z %2? Stary plik zostanie zachowany jako kopia.
Usuń losowanie
Usunięto losowanie z %1; kopia starego pliku: %2
(przycisk "Sprawdź plik losowań")
Plik losowań zawiera błędny wpis
Plik losowań zawiera błędne wpisy: %1
Plik losowań zawiera uszkodzony wpis; wszystkie analizy go pomijają
Plik losowań zawiera uszkodzone wpisy: %1; wszystkie analizy je pomijają
Plik losowań zawiera błędne wpisy: %1; wszystkie analizy pomijają uszkodzone spośród nich (%2)
Liczba losowań: %1, plik losowań jest w porządku.
Naprawić plik losowań? Błędne wpisy zostaną usunięte, a stary plik zostanie zachowany jako kopia.
Sprawdź plik losowań
Plik losowań naprawiony: zachowano %1 z %2 wpisów, kopia: %3
Najpierw wczytaj dane losowań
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
Liczba %1 wchodzi do obliczeń z wagą %2
%1 Stop
Odebrano bajtów: %1
%1 jeszcze niedostępne!
Błąd: %1 %2
Nieczytelny wiersz z dnia %1:
Odpowiedź za %1 ma %2 wierszy; dzień ma najwyżej jedno losowanie i jedną poprawkę. Pozostałych %3 wierszy nie przyjęto.
Port proxy "%1" nie jest liczbą
Dzień %1 z %2
Wczytywanie
Nie udało się pobrać losowań:
Bez gwarancji poprawności liczb!
Brak nowych losowań
Nowe losowania: 1
Nowe losowania: %1
Aktualizacja przerwana: %1
Aktualizacja zatrzymana: %1
Brak źródła internetowego
Min: %1 Maks: %2  %3
Min: %1  Maks: %2  %3
Brandels Tessaro: zakłady – %1
Zakład %1, liczba %2: '%3' nie jest prawidłową liczbą całkowitą
%1   Zakład %2   %3 trafień
Zakłady w bazie: brak trafień
Brak trafień
Przeszukano: losowania od %1 (data początkowa na stronie „Wykres”) do %2 (data na stronie „Baza danych”)
Znaleziono: 1
Znaleziono: %1
Zakłady w bazie: %1
%1 (data, zakład, trafienia):
'%1' nie jest prawidłową liczbą całkowitą
Oblicz zakłady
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
Typy usunięte; „Cofnij” w menu „Edycja” przywraca je
wcześniejsze
następne
drugie następne
trzecie następne
Analiza historyczna: wspólne liczby losowań
Ile liczb każde losowanie miało wspólnych z wcześniejszymi i trzema następnymi losowaniami i jak często zdarzałoby się to przy liczbach losowych?
Przypadek
Porównania: wcześniejsze %1, następne %2, drugie następne %3, trzecie następne %4
Przypadek: oczekiwana liczba, gdyby każde losowanie było sześcioma losowymi liczbami
Klasy z mniej niż 5 oczekiwanymi przypadkami nie są oceniane.
--data wymaga folderu
Nie znaleziono dokumentacji: %1
Liczba %1 występuje w zakładzie kilka razy i liczy się tylko raz
Spiel77: %1
Super6: %1
Plik zakładów|*.qtf
Jeden wpis z pliku zakładów nie został wczytany (nie jest liczbą 1..49 lub jest nadmiarowy)
Niewczytane wpisy z pliku zakładów: %1 (nie są liczbami 1..49 lub są nadmiarowe)
nie jest plikiem zakładów (nie jest plikiem tekstowym)
nie zawiera żadnego czytelnego zakładu
Lista wartości|*.qnl
"%1" nie jest listą wartości (nie jest plikiem tekstowym)
Jeden wiersz listy wartości nie jest wagą (liczbą całkowitą od 0)
Wiersze listy wartości, które nie są wagą (liczbą całkowitą od 0): %1
System wymaga od %1 do %2 liczb, wybrano %3.
Liczba %1 nie leży między 1 a 49.
Liczba %1 jest wybrana dwa razy.
Gwarancja obowiązuje, gdy padnie od 1 do 6 wybranych liczb, nie %1.
%1 trafień, gdy padnie %2: trafień musi być od 1 do %2.
Obliczanie przerwano, zanim system był gotowy.
Obliczony system nie dotrzymuje gwarancji; nie jest pokazywany.
System nie ma kuponu %1.
Cena %1 nie jest kwotą.
Wykres od daty
Wykres: %1
Zakład %1, liczba %2
Edytuj zakład %1
Wprowadź liczby losowania
Liczba %1
np. http://127.0.0.1:8080
Które liczby do obliczeń
Stopień wygranej
Twoje zakłady
Losowe zakłady
Szansa na stopień wygranej (logarytmicznie)
%1 różnych pełnych zakładów z %2 możliwych losowań (z liczbą dodatkową). Wygrywających zakładów na losowanie średnio: %3, przy losowych zakładach %4. Żaden wybór liczb nie zwiększa szansy pojedynczego zakładu; nakładające się zakłady tylko zmniejszają szansę na jakąkolwiek wygraną.
Szanse kuponu
Kopiuj
Nie można otworzyć: %1
Wynik
Zapisz
Drukuj
Zamknij
Analiza.txt
Pliki tekstowe|*.txt|Wszystkie pliki|*.*
Zapisano jako %1
Drukuj raport
System z wybranych liczb
Wybrane liczby (%1): %2
trafień
gdy padnie
System pełny (wszystkie zakłady)
Oblicz
Gwarancja:
trafień, gdy
wybranych liczb padnie
Postęp
Zakłady systemu
Kupon
Na kupon
Zapisz …
Zatrzymaj
Obliczanie systemu …
Zatrzymano: najmniejszy system znaleziony do tej chwili.
Gotowe.
Budowanie pierwszego rozwiązania …
Pierwsze rozwiązanie: %1 zakładów, najlepsze dotąd: %2, dolne ograniczenie: %3
nieznany (cena w Opcjach internetowych)
Jeden zakład, koszt %1.
%1 zakładów na jednym kuponie, koszt %2.
%1 zakładów na %2 kuponach, koszt %3.
System pełny: każdy zakład z sześciu liczb.
Gwarancja %1 trafień, gdy padnie %2 z liczb: sprawdzona dla wszystkich %3 możliwości.
Pierwsze (zachłanne) rozwiązanie: %1 zakładów, dolne ograniczenie: %2.
Najmniejszy opublikowany rozmiar: %1.
System.qtf
%1 z plików od %2 do %3 już istnieje. Zastąpić?
Zapisz system
Zapisano kuponów: %1 (od %2 do %3)
nieznany język %1; kody to %2
nie znaleziono plików językowych (%1)
folder danych "%1" nie istnieje
--set oczekuje NAZWA=WARTOŚĆ, otrzymano "%1"
%1: "%2" nie jest datą (RRRR-MM-DD)
brak pliku losowań "%1"; wczytaj historię przez "tessaro-cli import PLIK"
%1: nie można wybrać dat sprzed %2
--from %1 jest po --to %2
--answers: "%1" to ani y, ani n
analiza zakończyła się odpowiedzią „Nie” bez raportu
ustawienie %1: "%2" to nie 0 ani 1
--lock: "%1" nie jest zakładem 1..12
Losowanie: %1   (liczba dodatkowa %2, supercyfra %3, %4, wpis %5)
%1. Zakład
trafienia %1
Suma %1
(* trafienie, + trafiona liczba dodatkowa, ! trzy lub więcej)
Statystyka (trafienia: bez/z liczbą dodatkową):
Najlepszy wynik: %1
Numer losu: %1
(wygrana)
w "%1" nie ma zapisanych losowań; wczytaj historię przez "tessaro-cli import PLIK"
zakład %1: {%2|%2 trafienie|%2 trafienia|%2 trafień}
liczba dodatkowa %1  supercyfra %2
… i jeszcze {%1|%1 błędny wiersz|%1 błędne wiersze|%1 błędnych wierszy}
{%1|Wczytano %1 losowanie|Wczytano %1 losowania|Wczytano %1 losowań}: nowe %2, zastąpione %3
nie można zapisać losowań na standardowe wyjście
{%1|%1 wpis|%1 wpisy|%1 wpisów}, uszkodzone: %2, poza kolejnością: %3, kopie: %4, powtórzone daty: %5, brakujące dni losowań: %6
plik losowań wymaga naprawy: "tessaro-cli repair"
plik losowań jest w porządku; niczego nie zmieniono
Zachowano %1 z {%2|%2 wpisu|%2 wpisów|%2 wpisów} w kolejności dat; stary plik pozostaje jako "%3"
zablokowany
Stan: %1
Stan generatora: %1
Prób: %1
Chekcbox20=1: wybór liczb wymaga okna; generate działa bez niego
nieznany język %1
Pliki językowe: %1
Różnych pełnych zakładów: %1 (z %2 odczytanych wierszy)
Wyników: %1 (każda szóstka z 49 z każdą liczbą dodatkową)
te zakłady
razem
Wygrywających zakładów na losowanie (średnio): %1 (losowe zakłady: %2)
--full tworzy wszystkie zakłady po sześć liczb; nie przyjmuje --guarantee ani --if
podaj gwarancję przez --guarantee T --if M albo --full
--seconds: %1 nie jest liczbą sekund większą od 0 i nie większą niż 3600
--out: nie można utworzyć folderu %1
--out: %1 już istnieje; wybierz folder bez plików systemu
Liczby (%1):%2
Pełny system: wszystkie zakłady po sześć z tych liczb
Gwarancja: %1 przy %2 (sprawdzona dla każdych %2 z liczb)
Zakładów: %1
zachłanny: %1, dolne ograniczenie: %2
najlepszy opublikowany: %1
Kuponów po dwanaście zakładów: %1
Zapisano: %1
nieznana statystyka "%1"
distribution wymaga --tips PLIK.qtf
--tips działa tylko z distribution
przesyłanie nie powiodło się
500 jeszcze nie ma
stary plik pozostaje jako "%1"
--proxy oczekuje HOST:PORT, otrzymano "%1"
brak serwera aktualizacji: podaj --server URL (np. http://127.0.0.1:8080)
Dopisano losowań: %1
Dni sprawdzone: %1, dopisane losowania: %2
, zakończono błędem
aktualizacja zakończyła się błędem
enter oczekuje DATY i siedmiu liczb: sześciu liczb i liczby dodatkowej (oraz supercyfry jako ósmej)
dopisano: %1
wstawiono: %1
poprawiono: %1
Zastąpiono wpisy z %2: %1
{%1|Usunięto %1 wpis|Usunięto %1 wpisy|Usunięto %1 wpisów} z %2
pominięto uszkodzone wpisy: %1 ("tessaro-cli verify" je wypisze, "tessaro-cli repair" usunie)
nie można zapisać wyjścia
