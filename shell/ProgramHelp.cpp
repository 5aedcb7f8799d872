// The program help of the main menu: one paragraph per entry, grouped by
// section in the order of the menu's tour. The text is UTF-8 and uses only
// characters that Windows-1252 can hold.

#include "ProgramHelp.h"

#include <cstddef>
#include <iterator>

namespace domarel {
namespace {

// Each paragraph is one run of adjacent string literals that the compiler joins with no separator,
// so the trailing space inside each fragment is what keeps the words apart. The comma after a run
// is what ends that paragraph; a missing comma would merge two paragraphs into one. The bracketed
// group comments mark where each section of the tour begins, and paragraphs stay in that order in
// the help text.
constexpr const char* kParagraphs[] = {
    // Introduction.
    "Domarel 4.0 è un semplice ma potente software destinato ai locatori privati che desiderano gestire in "
    "modo ordinato gli immobili concessi in locazione. Il programma tiene gli archivi dei locatori, dei "
    "conduttori e degli immobili, emette ricevute d'affitto e avvisi di pagamento, compila i contratti di "
    "locazione e le lettere più comuni, e tiene lo scadenzario dei pagamenti e lo storico degli atti.",

    "Con Domarel 4.0 è inoltre possibile compilare, archiviare e stampare il Modello F24 ELIDE, che ha preso "
    "il posto del Modello F23 per il versamento delle imposte legate ai contratti di locazione, come l'imposta "
    "di registro e l'imposta di bollo.",

    "Dalla schermata iniziale si accede con un clic alle dieci applicazioni del programma, che dialogano tra "
    "loro. I dati registrati nell'archivio degli immobili, ad esempio, possono essere importati nelle "
    "ricevute, negli avvisi di pagamento, nei contratti, nelle lettere, nello scadenzario, nello storico degli "
    "atti e nel Modello F24, senza dover digitare più volte le stesse informazioni.",

    // Properties archive.
    "L'archivio immobili è costituito da diverse sezioni che permettono di memorizzare i dati relativi alla "
    "tipologia e all'utilizzo dell'immobile, alla sua ubicazione e composizione, agli estremi catastali, al "
    "proprietario, agli inquilini e al contratto di locazione. I dati del locatore e del conduttore possono "
    "essere richiamati dai rispettivi archivi, mentre quelli registrati in questo archivio potranno essere "
    "importati negli altri ambienti di lavoro di Domarel 4.0 per velocizzare la compilazione dei campi di "
    "testo.",

    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo "
    "che interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla "
    "nella schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare "
    "le modifiche desiderate e premere Salva.",

    "Il pulsante Duplica è utile se si ha bisogno di registrare due o più schede relative al medesimo immobile "
    "perché, ad esempio, lo stesso appartiene a diversi proprietari e si vuole creare una scheda per ciascuno "
    "di essi. Per duplicare la scheda di un immobile, basta visualizzare quella già registrata in archivio, "
    "fare clic sul pulsante Duplica, inserire i nuovi dati e premere Salva.",

    "Per trovare le schede degli immobili in archivio è possibile utilizzare uno o più filtri di ricerca "
    "contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti gli immobili ubicati in un certo "
    "comune, di una specifica tipologia o appartenenti a un determinato locatore.",

    "La funzione Allega file consente di abbinare a ciascun immobile fino a tre file di qualsiasi genere che "
    "potrebbero contenere, ad esempio, alcune foto dell'immobile stesso. Il contenuto di ogni allegato può "
    "essere descritto nell'apposito campo di testo e il file può essere aperto in qualsiasi momento premendo "
    "il pulsante Apri.",

    "La scheda di ogni singolo immobile può essere stampata su carta o salvata in un file PDF, mentre l'intero "
    "archivio può essere esportato in un file di Microsoft Excel.",

    // Landlords archive.
    "L'archivio dei locatori tiene traccia di tutto ciò che riguarda i proprietari degli immobili: dai dati "
    "anagrafici all'elenco degli immobili posseduti, fino agli estremi dell'eventuale agenzia immobiliare con "
    "cui è stato stipulato un contratto e ai recapiti telefonici e di posta elettronica. Sono presenti le "
    "funzioni di verifica del codice fiscale e della partita IVA e la possibilità di inviare messaggi e-mail "
    "senza uscire dalla schermata. I dati dei locatori possono essere importati nell'archivio degli immobili, "
    "e viceversa, per velocizzare la compilazione delle schede.",

    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo "
    "che interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla "
    "nella schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare "
    "le modifiche desiderate e premere Salva.",

    "Per trovare le schede dei locatori in archivio è possibile utilizzare uno o più filtri di ricerca "
    "contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i locatori che hanno il domicilio "
    "fiscale in un certo comune, oppure di quelli che hanno stipulato un contratto con una determinata "
    "agenzia immobiliare.",

    "La funzione Allega file consente di abbinare a ciascun locatore fino a tre file di qualsiasi genere che "
    "potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento. Il contenuto di ogni "
    "allegato può essere descritto nell'apposito campo di testo e il file può essere aperto in qualsiasi "
    "momento premendo il pulsante Apri.",

    "La scheda di ogni singolo locatore può essere stampata su carta o salvata in un file PDF, mentre l'intero "
    "archivio può essere esportato in un file di Microsoft Excel.",

    // Tenants archive.
    "L'archivio dei conduttori ospita i dati anagrafici degli inquilini, con funzioni di verifica del codice "
    "fiscale e della partita IVA, nonché le informazioni relative al contratto di locazione (importo della "
    "rata del canone, modalità di pagamento, codice identificativo del contratto, persone conviventi "
    "eccetera). Sono anche presenti caselle di testo destinate ad accogliere i recapiti telefonici e di posta "
    "elettronica, con la possibilità di inviare messaggi e-mail senza uscire dalla schermata. I dati "
    "anagrafici dei conduttori potranno essere importati nell'archivio degli immobili per velocizzare la "
    "compilazione delle schede.",

    "Per inserire una scheda in archivio, bisogna fare clic sul pulsante Nuovo, compilare i campi di testo "
    "che interessano e premere il pulsante Salva. Per modificare una scheda esistente, bisogna visualizzarla "
    "nella schermata di lavoro usando le frecce di scorrimento dei record o la funzione di ricerca, apportare "
    "le modifiche desiderate e premere Salva.",

    "Per trovare le schede dei conduttori in archivio è possibile utilizzare uno o più filtri di ricerca "
    "contemporaneamente. Ad esempio, si può ottenere l'elenco di tutti i conduttori che hanno il domicilio "
    "fiscale in un certo comune, oppure si può immediatamente individuare il conduttore che ha preso in "
    "locazione un determinato immobile.",

    "La funzione Allega file consente di abbinare a ciascun conduttore fino a tre file di qualsiasi genere che "
    "potrebbero contenere, ad esempio, la copia digitale del documento di riconoscimento. Il contenuto di ogni "
    "allegato può essere descritto nell'apposito campo di testo e il file può essere aperto in qualsiasi "
    "momento premendo il pulsante Apri.",

    "La scheda di ogni singolo conduttore può essere stampata su carta o salvata in un file PDF, mentre "
    "l'intero archivio può essere esportato in un file di Microsoft Excel.",

    // Lease contracts.
    "L'ambiente dei contratti di locazione contiene i testi dei diversi contratti di affitto previsti dalla "
    "legge, pronti per essere compilati anche con i dati importati dagli archivi degli immobili e dei "
    "conduttori. Ogni testo riporta i dati anagrafici delle parti, gli estremi catastali dell'immobile e le "
    "clausole con i relativi riferimenti normativi: durata e recesso, termini di pagamento del canone, "
    "preavviso, successione nel contratto e deposito cauzionale. Segue una breve descrizione di ciascun "
    "modello.",

    "• Contratto di locazione ad uso abitativo: è il contratto a canone libero previsto dalla legge 9 "
    "dicembre 1998, n. 431, con una durata di quattro anni che alla prima scadenza si rinnova per altri "
    "quattro, salvo la disdetta del locatore nei casi previsti dalla legge.",

    "• Contratto di locazione ad uso abitativo di natura transitoria: si utilizza per esigenze abitative "
    "temporanee, espressamente indicate nel contratto, con una durata da uno a diciotto mesi. Prima della "
    "scadenza il locatore deve confermare con lettera raccomandata il verificarsi dell'evento che giustifica "
    "la natura transitoria del contratto.",

    "• Contratto di locazione ad uso abitativo con esercizio dell'opzione per la cedolare secca: è il "
    "contratto abitativo con il quale il locatore sceglie il regime fiscale della cedolare secca previsto "
    "dall'art. 3 del decreto legislativo 14 marzo 2011, n. 23. Per tutta la durata dell'opzione il locatore "
    "rinuncia all'aggiornamento del canone in base all'indice ISTAT.",

    "• Contratto di locazione ad uso abitativo a canone concordato: il canone è determinato secondo i "
    "criteri fissati dall'accordo territoriale stipulato nel comune tra le associazioni dei proprietari e "
    "degli inquilini, come previsto dalla legge n. 431 del 1998. In cambio di un canone più contenuto, il "
    "locatore può usufruire di agevolazioni fiscali, tra cui una riduzione del 30% della base imponibile.",

    "• Contratto di comodato gratuito di immobile ad uso abitativo: regolato dall'art. 1803 del Codice "
    "civile, consente al proprietario (comodante) di concedere gratuitamente l'uso di un'abitazione a "
    "un'altra persona (comodatario), che si impegna a custodirla e a restituirla al termine del contratto.",

    "• Contratto di locazione per le esigenze abitative degli studenti universitari: è un contratto di "
    "natura transitoria, di durata non superiore a trentasei mesi, riservato agli studenti che frequentano un "
    "corso di studi universitario. Il conduttore può recedere per gravi motivi con un preavviso di almeno tre "
    "mesi, da comunicare con lettera raccomandata.",

    "• Contratto di locazione di azienda: regola l'affitto di un'azienda nel suo complesso, cioè dei locali "
    "insieme alle attrezzature, ai contratti, ai crediti e ai debiti, con riferimento alla legge 27 luglio "
    "1978, n. 392. La disdetta va comunicata con lettera raccomandata almeno dodici mesi prima della "
    "scadenza.",

    "• Contratto di locazione di immobile ad uso turistico: è pensato per i brevi soggiorni di vacanza, con "
    "una durata non superiore a trenta giorni, e per questo non è soggetto all'obbligo di registrazione.",

    "• Contratto di locazione ad uso diverso dall'abitativo: riguarda negozi, uffici, laboratori e altri "
    "locali destinati ad attività commerciali, artigianali o professionali. Il contratto indica l'uso al "
    "quale sono destinati i locali, prevede l'aggiornamento annuale del canone in base all'indice ISTAT e "
    "regola il recesso anticipato del conduttore con il relativo preavviso.",

    "• Contratti di locazione di immobile ad uso cantina o soffitta, deposito o magazzino, autorimessa "
    "privata, box o posto auto: tre modelli semplici per i locali accessori, che regolano tra l'altro la "
    "ripartizione delle spese accessorie e vietano di depositare nei locali materiali pericolosi.",

    "• Risoluzione consensuale del contratto di locazione: è l'accordo con cui locatore e conduttore "
    "decidono di comune intesa di sciogliere anticipatamente un contratto registrato, fissando la data e le "
    "modalità di riconsegna dell'immobile. L'accordo va registrato entro venti giorni, con spese a carico "
    "delle parti in eguale misura.",

    "• Verbale di riconsegna dell'immobile locato: documenta, al termine della locazione e alla presenza di "
    "testimoni, la restituzione dell'immobile e delle chiavi da parte del conduttore, lo stato in cui si "
    "trovano i locali e la restituzione del deposito cauzionale da parte del locatore.",

    "I pulsanti di importazione consentono di richiamare i dati delle parti, dell'immobile e del contratto "
    "dagli archivi degli immobili e dei conduttori, velocizzando la compilazione. Terminato l'inserimento dei "
    "dati, il contratto viene esportato in formato RTF e può essere modificato con qualsiasi programma di "
    "videoscrittura prima della stampa.",

    // Landlord's letters.
    "L'ambiente per gestire la corrispondenza del locatore presenta una raccolta di moduli già pronti per le "
    "comunicazioni formali che il locatore può avere la necessità di inviare al conduttore: dall'adesione al "
    "regime della cedolare secca all'aggiornamento del canone, dall'avviso di visita all'immobile da parte di "
    "possibili acquirenti al diniego del rinnovo alla prima scadenza. Non mancano i moduli destinati agli "
    "uffici pubblici, come la comunicazione di locazione di un'unità immobiliare o la denuncia del suo stato "
    "di non locazione, e le lettere al costruttore e al Sindaco.",

    "Per scrivere una lettera, bisogna scegliere il modulo desiderato, fare clic sul pulsante Nuovo e "
    "compilare i campi di testo; i dati del locatore, del conduttore, dell'immobile e del contratto possono "
    "essere importati dall'archivio degli immobili. La lettera può poi essere esportata in formato RTF e "
    "modificata con qualsiasi programma di videoscrittura.",

    "La data della lettera viene compilata automaticamente con la data odierna, mentre il luogo di redazione "
    "viene memorizzato alla chiusura della schermata e riproposto la volta successiva.",

    "Appositi pulsanti consentono di visualizzare l'anteprima della lettera o di stamparla direttamente su "
    "carta.",

    // F24 ELIDE.
    "Domarel 4.0 gestisce il Modello F24 ELIDE che fin dal 2015 ha preso il posto del Modello F23 per il "
    "versamento dell'imposta di registro, dell'imposta di bollo e degli altri tributi legati ai contratti di "
    "locazione.",

    "La schermata di lavoro riproduce i campi del modello ufficiale, che possono essere compilati a mano. "
    "I modelli compilati vengono conservati in un unico archivio, che raccoglie i versamenti di tutti gli anni "
    "e può essere consultato con le frecce di scorrimento dei record o con la funzione di ricerca.",

    "Per velocizzare la compilazione, il pulsante di importazione richiama dall'archivio degli immobili i dati "
    "del locatore come contribuente, quelli del conduttore come coobbligato, il codice identificativo del "
    "contratto e l'importo dell'imposta di registro.",

    "Le piccole frecce accanto ai campi del codice tributo aprono la Tabella dei Codici Tributo, dalla quale "
    "si sceglie il codice con un doppio clic. I pulsanti accanto ai due campi del codice fiscale ne "
    "controllano la correttezza, mentre la freccia accanto alla data del versamento inserisce la data "
    "odierna.",

    "Il saldo finale viene calcolato automaticamente al momento del salvataggio, oppure in qualsiasi momento "
    "premendo il pulsante Calcola.",

    "Nella sezione del contribuente si indicano i dati anagrafici e il domicilio fiscale di chi effettua il "
    "versamento, mentre nel riquadro del coobbligato si riportano il codice fiscale dell'altra parte del "
    "contratto e il codice identificativo 63. Nella sezione Erario ed altro si indicano, per ogni riga, il "
    "tipo (F per le locazioni), gli elementi identificativi (il codice di 17 caratteri del contratto "
    "registrato), il codice tributo, l'anno di riferimento e l'importo; in fondo al modello si riportano la "
    "data del versamento e il saldo finale, e il modello stampato va firmato dal contribuente.",

    "La funzione Trova permette di ottenere riepiloghi dei versamenti utilizzando uno o più criteri di "
    "ricerca contemporaneamente, ad esempio tutti i modelli di un certo contribuente o di un determinato anno "
    "di riferimento. L'elenco ottenuto può essere stampato e l'intero archivio può essere esportato in un "
    "file di Microsoft Excel.",

    "Il pulsante Stampa produce le tre copie del modello su normali fogli A4, con l'aspetto del modello "
    "ufficiale. Sono disponibili anche l'anteprima di stampa e il salvataggio del modello in un file PDF.",

    // Payment notices and rent receipts.
    "L'ambiente per la gestione degli avvisi di pagamento e delle ricevute d'affitto permette la creazione "
    "di nuovi archivi riferiti a ciascun anno solare, oppure l'apertura di quelli già esistenti. Gli avvisi "
    "ricordano al conduttore la rata in scadenza, mentre le ricevute attestano il pagamento avvenuto; "
    "entrambi possono comprendere l'aggiornamento del canone in base alla variazione percentuale dell'indice "
    "ISTAT.",

    "Il lavoro dell'utente è ridotto al minimo: con il pulsante Nuovo il numero del documento viene proposto "
    "automaticamente, la data di emissione è quella del sistema e l'importo totale viene scritto anche in "
    "lettere. La stampa può avvenire in formato ridotto, con due copie sullo stesso foglio A4 (una per il "
    "conduttore e una per il locatore), oppure in formato grande, con una sola copia per foglio.",

    "I dati del locatore, del conduttore, dell'unità immobiliare e della registrazione del contratto possono "
    "essere importati dall'archivio degli immobili, mentre le causali di pagamento si scelgono da un elenco "
    "che l'utente può modificare e arricchire a piacimento.",

    "Per emettere un documento basta fare clic su Nuovo, compilare i campi e premere Salva. La numerazione "
    "può partire da un numero diverso da 1, ad esempio per proseguire quella di un blocchetto già iniziato, e "
    "sui documenti stampati può comparire il logo del locatore.",

    "L'ambiente offre inoltre i riepiloghi annuali, trimestrali e mensili, i grafici statistici degli incassi "
    "mensili, l'elenco dei documenti non ancora saldati, l'esportazione in un file di Microsoft Excel e "
    "l'anteprima di stampa.",

    // Statistics charts.
    "Domarel 4.0 consente di visualizzare e stampare grafici statistici sulle entrate mensili ricavate dalle "
    "ricevute d'affitto o dagli avvisi di pagamento di un anno solare, sotto forma di istogramma "
    "tridimensionale o di grafico a torta. Gli importi di ciascun mese vengono arrotondati all'euro.",

    "Per ottenere un grafico, bisogna aprire dalla schermata iniziale l'ambiente delle ricevute o quello degli "
    "avvisi, scegliere i grafici statistici degli incassi mensili, indicare l'anno solare desiderato e "
    "premere Apri.",

    "Il grafico presenta dodici barre, una per ogni mese, tanto più alte quanto maggiore è l'incasso. Gli "
    "appositi pulsanti permettono di passare alla visualizzazione a torta e di tornare a quella a barre.",

    "Il pulsante Stampa grafico riproduce su carta il grafico visualizzato, insieme agli importi di ciascun "
    "mese, nel numero di copie desiderato.",

    // Deeds register.
    "L'applicazione Storico Atti e Scritture mette a disposizione uno schedario nel quale conservare i dati "
    "di qualsiasi atto o scrittura privata di rilevanza legale, non soltanto dei contratti di locazione.",

    "Ogni scheda raccoglie il nome e la tipologia dell'atto, il luogo e la data di stipula, l'ufficio e la "
    "data di registrazione, il codice identificativo, la durata e la scadenza, l'oggetto, i dati dei due "
    "firmatari e degli altri soggetti interessati, l'importo concordato, la cauzione, le modalità di "
    "pagamento, il numero di pagine, gli allegati e le note. Le date di stipula, di registrazione e di "
    "scadenza si scelgono da un calendario, che compare facendo clic sul campo e premendo un tasto "
    "qualsiasi.",

    "Per inserire una scheda, bisogna fare clic sul pulsante Nuovo, compilare i campi che interessano e "
    "premere Salva; sono obbligatori il nome dell'atto, la data di stipula e il nome del primo firmatario. "
    "Per i contratti di locazione, buona parte dei dati può essere importata dall'archivio degli immobili con "
    "l'apposito pulsante accanto al campo Tipologia.",

    "Per modificare una scheda esistente, bisogna visualizzarla usando le frecce di scorrimento dei record o "
    "la funzione di ricerca, apportare le modifiche desiderate e premere Salva.",

    "La copia digitale dell'atto, ad esempio il documento acquisito con lo scanner, si sceglie con il "
    "pulsante Sfoglia e viene abbinata alla scheda al momento del salvataggio. Il file viene conservato dal "
    "programma nella cartella dei documenti allegati e può essere aperto in qualsiasi momento con il "
    "pulsante Apri.",

    "Il pulsante Duplica è utile per registrare un atto simile a uno già presente in archivio: basta "
    "visualizzare la scheda esistente, fare clic su Duplica, modificare i dati che cambiano e premere Salva.",

    "La funzione Allega file consente di abbinare a ciascuna scheda fino a tre file di qualsiasi genere, "
    "ognuno con la propria descrizione, che possono essere aperti in qualsiasi momento.",

    "La casella Da registrare permette di contrassegnare gli atti non ancora registrati, il cui elenco "
    "completo si ottiene con il pulsante raffigurante un timbro. Da questo elenco, con un doppio clic, si "
    "richiama la scheda di ciascun atto.",

    "La funzione Trova consente di cercare le schede in archivio utilizzando uno o più campi "
    "contemporaneamente come filtri di ricerca; l'elenco ottenuto può essere stampato.",

    "La scheda di ogni atto può essere stampata su carta, mentre l'intero archivio può essere esportato in un "
    "file di Microsoft Excel.",

    // Deadline schedule.
    "Lo scadenzario dei pagamenti consente di tenere sotto controllo le scadenze giornaliere, mensili o "
    "annuali dei canoni di locazione e di ogni altro pagamento, oltre agli appuntamenti. Le scadenze sono "
    "raccolte in archivi annuali, ai quali si accede indicando l'anno solare e premendo Apri; per ogni giorno "
    "è possibile registrare un numero illimitato di scadenze.",

    "Per salvare una scheda sono obbligatori il giorno e il mese della scadenza, l'ora dell'appuntamento, i "
    "giorni di preavviso, il nome del conduttore, la descrizione dell'immobile, il nome del locatore e la "
    "causale. I dati del conduttore, dell'immobile, del locatore e del contratto possono essere importati "
    "dall'archivio degli immobili.",

    "Il pulsante Duplica è utile per le scadenze che si ripetono nel corso dell'anno, come le rate mensili "
    "del canone: basta visualizzare la scheda già registrata, fare clic su Duplica, modificare la data e "
    "premere Salva.",

    "Ogni volta che si apre lo scadenzario, il programma controlla le scadenze dell'anno in corso: se "
    "qualcuna rientra nei giorni di preavviso indicati sulla scheda, lo segnala con un'apposita immagine e "
    "con un avviso sonoro, e il pulsante OK mostra l'elenco delle scadenze imminenti. Dalla stessa schermata "
    "si possono visualizzare anche le scadenze del giorno o del mese scelto nel calendario.",

    "La casella Appuntamento da confermare serve a contrassegnare gli appuntamenti non ancora confermati, il "
    "cui elenco si apre con l'apposito pulsante; con un doppio clic su una voce dell'elenco si richiama la "
    "relativa scheda.",

    "Quando un pagamento viene effettuato, basta richiamare la scheda dall'elenco dei pagamenti da effettuare "
    "o con la funzione di ricerca, spuntare la casella Pagamento effettuato e premere Salva. Appositi pulsanti "
    "mostrano il riepilogo dei pagamenti ancora da effettuare, scaduti e non, e lo storico di quelli già "
    "effettuati.",

    "Negli elenchi delle scadenze imminenti, giornaliere e mensili le schede sono presentate in ordine "
    "cronologico, secondo la data della scadenza e l'ora dell'appuntamento.",

    "La funzione Trova consente una ricerca avanzata con uno o più criteri contemporaneamente, ad esempio "
    "tutte le scadenze di un certo conduttore o con una determinata causale; l'elenco ottenuto può essere "
    "stampato, così come la singola scheda.",

    "Il pulsante Esporta archivio crea un file di Microsoft Excel con tutte le scadenze dell'anno aperto; "
    "anche gli elenchi delle scadenze imminenti, giornaliere e mensili possono essere esportati allo stesso "
    "modo.",

    // General.
    "Domarel 4.0 è fortemente integrato con Excel: gli archivi dei locatori, dei conduttori, degli immobili, "
    "delle ricevute, degli avvisi di pagamento, degli atti e dei versamenti F24, così come gli elenchi dello "
    "scadenzario, possono essere esportati in file in formato XLS da aprire con Microsoft Excel. In questo "
    "modo i dati possono essere rielaborati, ordinati e stampati liberamente.",

    "Poiché tutti gli archivi si trovano nella cartella del programma, Domarel 4.0 può essere collocato in "
    "una cartella condivisa della rete locale e utilizzato da computer diversi. È bene però che gli archivi "
    "non vengano modificati da due postazioni contemporaneamente.",

    "L'accesso al programma è protetto da una password, che può essere modificata in qualsiasi momento con "
    "il pulsante Cambia password della finestra di accesso, indicando la vecchia password e digitando due "
    "volte quella nuova. È preferibile scegliere una password di almeno otto caratteri. Dopo ogni "
    "installazione, per il primo accesso si deve utilizzare la password predefinita “chiavediaccess”, che "
    "conviene sostituire subito con una password personale.",

    "Domarel 4.0 conserva gli archivi, le impostazioni e i documenti allegati all'interno della propria "
    "cartella: per questo può essere eseguito anche da una chiavetta USB. Per creare una copia di sicurezza "
    "di tutti gli archivi è sufficiente copiare l'intera cartella del programma su un altro disco o su una "
    "chiavetta.",

    "Ogni ambiente di lavoro dispone di una propria guida, richiamabile in qualsiasi momento con l'apposito "
    "pulsante, mentre la guida completa in formato PDF si apre dal collegamento presente in questa finestra. "
    "Buon lavoro con Domarel 4.0!",
};

// std::size gives the number of array elements at compile time, which is the paragraph count.
constexpr std::size_t kParagraphCount = std::size(kParagraphs);
// Any added, removed or accidentally merged paragraph stops the build until the expected count is
// changed. Example: a comma missing between two paragraphs joins them, the count drops to 77, and
// this assertion fails.
static_assert(kParagraphCount == 78, "the program help has 78 paragraphs");

}  // namespace

// Title shown in the help window that the main menu opens.
QString ProgramHelpTopic() { return QStringLiteral("Uno sguardo a Domarel 4.0."); }

// The list is built once, on the first call, by the lambda below; C++ initializes a function-local
// static exactly once, and the returned reference stays valid for the rest of the run.
const QStringList& ProgramHelpParagraphs() {
  static const QStringList paragraphs = [] {
    QStringList list;
    // The exact count is known in advance, so reserving it avoids regrowth while appending.
    list.reserve(static_cast<qsizetype>(kParagraphCount));
    // Decoding as UTF-8 turns the multi-byte accented letters, bullets and quotation marks into
    // single characters.
    for (const char* paragraph : kParagraphs) list.append(QString::fromUtf8(paragraph));
    return list;
  }();
  return paragraphs;
}

// Paragraphs are separated by one blank line written as CR LF CR LF, with nothing before the first
// or after the last. With 78 paragraphs that gives 77 four-character separators.
QString ProgramHelpText() { return ProgramHelpParagraphs().join(QStringLiteral("\r\n\r\n")); }

}  // namespace domarel
