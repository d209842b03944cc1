// The history of the world, as the main window's menu tells it.
#pragma once

namespace app {

// The compiler joins these literals into one string, so each piece but the last ends with a blank
// inside its quotes; without it, the words on both sides of a break would run together. The text
// holds no line breaks, and three blanks before "Si aprì allora" are all that parts the first Era
// from the second, so the label that shows it has to wrap it. Being constexpr, the pointer is
// local to each source file that includes this header, which therefore defines nothing twice. The
// notice "Form22" copies the text into its label's std::string, and a longer text has to fit that
// label's fixed rectangle.
constexpr const char* storiaDiArda =
    "Quando il mondo non conosceva altra luce che quella delle stelle, gli elfi si destarono presso le acque di "
    "Cuiviénen, e là, pieni di meraviglia, cominciarono a dare un nome a tutte le cose. I Valar, temendo per loro "
    "le insidie di Melkor, li chiamarono a vivere in Aman, al di là del mare, e quell'invito divise per sempre il "
    "loro popolo. Alcuni non vollero lasciare i boschi in cui erano nati, e furono detti Avari; gli altri si "
    "misero in cammino in tre grandi schiere: per primi i Vanyar, poi i Noldor, ultimi e più numerosi i Teleri. Ma "
    "il viaggio era lungo, e non tutti ne videro la fine. I Nandor si arrestarono davanti alle montagne e si "
    "dispersero lungo i fiumi; i Laquendi elessero a dimora le verdi foreste dell'Ossiriand; i Sindar, giunti "
    "ormai in vista delle onde, rimasero nel Beleriand per amore di Elwe, il loro signore. Coloro che approdarono "
    "in Aman conobbero invece la lunga pace di Arda: alla luce dei due alberi, l'uno d'oro e l'altro d'argento, "
    "innalzarono bianche città e appresero dai Valar ogni arte e ogni sapienza. Intanto, sull'altra sponda del "
    "mare, Melian fondava con i Sindar il regno del Doriath, che i suoi incanti avrebbero a lungo difeso da ogni "
    "nemico. In quei giorni felici Feanor, il più grande artefice dei Noldor, racchiuse lo splendore degli alberi "
    "in tre gemme senza pari, i Silmaril. Melkor le vide, e da allora non ebbe altro pensiero. Seminò dapprima la "
    "discordia, poi mosse guerra: distrusse i due alberi, rapì i Silmaril e, lasciata Aman nelle tenebre, corse a "
    "rinserrarsi nella fortezza di Angband. Folle di dolore, Feanor giurò di riprendere ciò che era suo e, contro "
    "il volere dei Valar, trascinò i Noldor in marcia verso la Terra di Mezzo. Per procurarsi le navi essi "
    "versarono il sangue dei Teleri, loro fratelli, e quel delitto attirò sulla loro stirpe una maledizione che li "
    "avrebbe seguiti in ogni impresa. Ebbe così inizio la guerra dei gioielli, secoli di assedi, di eroismi e di "
    "tradimenti, nei quali i primi uomini combatterono al fianco degli elfi e i regni più fieri caddero l'uno dopo "
    "l'altro. Soltanto quando ogni speranza parve spenta i Valar inviarono il loro esercito: Melkor fu vinto e "
    "bandito dal mondo, ma i Silmaril andarono perduti e il Beleriand, devastato dalla battaglia, scomparve sotto "
    "i flutti.   Si aprì allora la seconda Era. Agli uomini rimasti fedeli i Valar donarono l'isola di Numenor, "
    "dove fiorì una civiltà di re longevi e di arditi navigatori, le cui vele toccarono ogni costa del mondo "
    "mortale. Molti elfi fecero vela per l'occidente; altri non seppero staccarsi dalle terre per cui avevano "
    "tanto sofferto, e mantennero i loro regni nel Lindon e nell'Eregion, a Granburrone e fra gli alberi di "
    "Lorien. Ma il male aveva lasciato un erede. Sauron, l'antico luogotenente di Melkor, si presentò ai fabbri "
    "elfici in veste di amico e li guidò nella creazione degli Anelli del Potere; poi, nel segreto di Mordor, ne "
    "forgiò per sé uno capace di asservire tutti gli altri. Scoperto l'inganno, gli elfi nascosero i tre anelli "
    "più preziosi, e la guerra tornò a divampare. Piegato infine dalle schiere di Numenor e condotto prigioniero "
    "sull'isola, Sauron ottenne con le lusinghe ciò che le armi gli avevano negato: fece leva sulla paura della "
    "morte e persuase il re ad assalire Aman per conquistarvi l'immortalità. Invano i più saggi lo scongiurarono "
    "di desistere: l'armata salpò, e il castigo fu tremendo. L'oceano inghiottì la flotta e l'isola intera, e "
    "scamparono soltanto i pochi amici degli elfi, che nella Terra di Mezzo fondarono i regni di Arnor e di "
    "Gondor. Anche Sauron fece ritorno, e contro di lui elfi e uomini si strinsero in alleanza per un'ultima "
    "guerra. A prezzo di lutti senza numero lo abbatterono ai piedi della sua torre e gli tolsero l'Anello; ma il "
    "vincitore non ebbe la forza di distruggerlo, e poco dopo lo perse, insieme alla vita, fra i gorghi di un "
    "grande fiume. Là esso attese per secoli, dimenticato, mentre gli elfi declinavano e l'ombra riprendeva "
    "vigore. Nessuno, neppure fra i sapienti, immaginava che le sorti del mondo sarebbero un giorno finite nelle "
    "mani di un piccolo popolo amante della quiete e della buona tavola: ma questa è la storia degli hobbit, e "
    "appartiene a un'altra Era.";

} // namespace app
