/*
 * Holds the wording of the seven characteristic blocks as constant data: for each block a label,
 * two forms of its title and its list of rows. A row ties a padded label to either a skill or a
 * derived value, and the writer later asks that source for the text to put after the label. The
 * lists are reached only through the table of sections, which is indexed by characteristic.
 * Changing a row here therefore changes the sheet without touching the code that writes it.
 */
#include "sheet/layout.h"

namespace sheet {

namespace {

using characteristics::Derivato;
using enum skills::Competenza;

// clang-format off
constexpr Riga righePossanza[] = {
    {"Punti Ferite             ", Derivato::PuntiFerite},
    {"Bonus danno              ", Derivato::BonusDanno},
    {"Arma a due mani          ", ArmiADueMani},
    {"Arte vetraria            ", ArteVetraria},
    {"Uso dell' ascia          ", UsoDellAscia},
    {"Forgiare                 ", Forgiare},
    {"Forzare                  ", Forzare},
    {"Uso della lancia         ", UsoDellaLancia},
    {"Lotta                    ", Lotta},
    {"Uso della mazza          ", UsoDellaMazza},
    {"Nuoto                    ", Nuoto},
    {"Resistenza               ", Resistenza},
    {"Rissa                    ", Rissa},
    {"Saltare                  ", Saltare},
    {"Uso della spada          ", UsoDellaSpada},
    {"Taglio della pietra      ", TaglioDellaPietra},
};

// The first two rows are derived values and the rest are skills; the type held in the variant is
// what sends the writer to one source or the other. Labels are padded to 25 characters, so the
// values start in one column.
constexpr Riga righeGrazia[] = {
    {"Azioni per turno         ", Derivato::AzioniPerTurno},
    {"Iniziativa               ", Derivato::Iniziativa},
    {"Corsa                    ", Corsa},
    {"Acrobazia                ", Acrobazia},
    {"Arrampicarsi             ", Arrampicarsi},
    {"Chirurgia                ", Chirurgia},
    {"Cucito e ricamo          ", CucitoERicamo},
    {"Danza                    ", Danza},
    {"Derubare                 ", Derubare},
    {"Equitazione              ", Equitazione},
    {"Guidare carri            ", GuidareCarri},
    {"Lanciare                 ", Lanciare},
    {"Lavorazione del cuoio    ", LavorazioneDelCuoio},
    {"Lavorazione del legno    ", LavorazioneDelLegno},
    {"Nascondersi              ", Nascondersi},
    {"Parata                   ", Parata},
    {"Pesca                    ", Pesca},
    {"Uso del pugnale          ", UsoDelPugnale},
    {"Rimuovere trappole       ", RimuovereTrappole},
    {"Scassinare               ", Scassinare},
    {"Schivare                 ", Schivare},
    {"Tiro con l'Arco          ", TiroConLArco},
    {"Vaselleria               ", Vaselleria},
};

// The first row has a third text, so it prints both a number known and a maximum: with 2 and 5 it
// reads "Doni Naturali conosciuti: 2    su un massimo di: 5". PuntiComunione without a prefix is
// the skill, not the derived value of the same name, because only the enumerators of Competenza
// are brought into scope.
constexpr Riga righeConsapevolezza[] = {
    {"Doni Naturali conosciuti: ", DotiNaturali, "    su un massimo di: "},
    {"Punti comunione          ", PuntiComunione},
    {"Caccia                   ", Caccia},
    {"Empatia animale          ", EmpatiaAnimale},
    {"Empatia agricola         ", EmpatiaAgricola},
    {"Empatia con la roccia    ", EmpatiaConLaRoccia},
    {"Empatia marina           ", EmpatiaMarina},
    {"Empatia silvestre        ", EmpatiaSilvestre},
    {"Estimazione              ", Estimazione},
    {"Individuare trappole     ", IndividuareTrappole},
    {"Memoria                  ", Memoria},
    {"Navigazione              ", Navigazione},
    {"Orientamento             ", Orientamento},
    {"Percezione               ", Percezione},
    {"Pespicacia               ", Perspicacia},
    {"Sciamanesimo             ", Sciamanesimo},
    {"Seguire piste            ", SeguirePiste},
};

// The longest label, "Giardinaggio/Erboristeria", fills the 25 characters by itself and so sets
// the width for the others. A longer label would push its value out of the column.
constexpr Riga righeErudizione[] = {
    {"Magia Runica             ", MagiaRunica},
    {"Alta Magia               ", AltaMagia},
    {"Stregoneria              ", Stregoneria},
    {"Punti saggezza           ", PuntiSaggezza},
    {"Lingua natale            ", LinguaNatale},
    {"Ovestron                 ", Ovestron},
    {"Architettura             ", Architettura},
    {"Geografia                ", Geografia},
    {"Geologia/Idrologia       ", GeologiaIdrologia},
    {"Giardinaggio/Erboristeria", GiardinaggioErboristeria},
    {"Leggende                 ", Leggende},
    {"Leggere/Scrivere         ", LeggereScrivere},
    {"Lettura delle rune       ", LetturaDelleRune},
    {"Lingue                   ", Lingue},
    {"Pronto soccorso          ", ProntoSoccorso},
    {"Sortilegio               ", Sortilegio},
    {"Strategia                ", Strategia},
    {"Studi esoterici          ", StudiEsoterici},
    {"Tattica                  ", Tattica},
};

// Both rows of gifts pad the middle of the label, so that "conosciuti:" and the numbers after it
// line up with each other. They are 26 characters wide, one more than the plain rows.
constexpr Riga righePoesia[] = {
    {"Doni Elfici   conosciuti: ", DotiElfiche, "    su un numero massimo di: "},
    {"Doni d'Aman   conosciuti: ", DotiDAman, "    su un numero massimo di: "},
    {"Punti sogno              ", PuntiSogno},
    {"Calligrafia              ", Calligrafia},
    {"Canto                    ", Canto},
    {"Cucina                   ", Cucina},
    {"Incantamento             ", Incantamento},
    {"Liutaio                  ", Liutaio},
    {"Oreficeria               ", Oreficeria},
    {"Pittura e miniatura      ", PitturaEMiniatura},
    {"Recitare                 ", Recitare},
    {"Sogno                    ", Sogno},
    {"Strumento musicale       ", StrumentoMusicale},
    {"Talento musicale         ", TalentoMusicale},
    {"Talento poetico          ", TalentoPoetico},
};

// Padding is counted in visible characters. "Punti maestà" takes 12 and gets 13 blanks, yet in
// UTF-8 the label is 26 bytes long, so comparing sizes in bytes would wrongly suggest a blank too
// many.
constexpr Riga righeNobiltà[] = {
    {"Doti Taumaturgiche       ", DotiTaumaturgiche, "    su un numero massimo di: "},
    {"Tenebre                  ", Tenebre},
    {"Punti maestà             ", PuntiMaestà},
    {"Ispirare confidenza      ", IspirareConfidenza},
    {"Percepire il male        ", PercepireIlMale},
    {"Resistenza alla streg.   ", ResistenzaAllaStregoneria},
    {"Resistenza alle tenebre  ", ResistenzaAlleTenebre},
    {"Senso dell'onore         ", SensoDellOnore},
    {"Taumaturgia reale        ", TaumaturgiaReale},
};

// With ten plain skills this block adds thirteen lines to the sheet: title, blank, ten rows,
// blank.
constexpr Riga righePresenza[] = {
    {"Carisma                  ", Carisma},
    {"Addestrare               ", Addestrare},
    {"Contrattare              ", Contrattare},
    {"Doti di comando          ", DotiDiComando},
    {"Eloquenza                ", Eloquenza},
    {"Insegnare                ", Insegnare},
    {"Intimidire               ", Intimidire},
    {"Mendicare                ", Mendicare},
    {"Raggirare                ", Raggirare},
    {"Strillare                ", Strillare},
};

// Rows are found by position, so they must stay in the order that indice gives to the
// characteristics; swapping two would print one block's words over another's values. The first
// text is padded to 16 characters for the aligned list at the top, while the third always has
// seven blanks after the colon. Each span covers a whole array, so a row added to a list is picked
// up without a count to update.
constexpr characteristics::PerCaratteristica<SezioneCaratteristica> sezioni{{
    {"Possanza:       ", "POSSANZA:       ",  "POSSANZA:       ",       righePossanza},
    {"Grazia:         ", "GRAZIA:         ",  "GRAZIA:       ",         righeGrazia},
    {"Consapevolezza: ", "CONSAPEVOLEZZA: ",  "CONSAPEVOLEZZA:       ", righeConsapevolezza},
    {"Erudizione:     ", "ERUDIZIONE:     ",  "ERUDIZIONE:       ",     righeErudizione},
    {"Poesia:         ", "POESIA:         ",  "POESIA:       ",         righePoesia},
    {"Nobiltà:        ", "NOBILTA':        ", "NOBILTA':       ",       righeNobiltà},
    {"Presenza:       ", "PRESENZA:       ",  "PRESENZA:       ",       righePresenza},
}};
// clang-format on

} // namespace

// Returns a reference into the constant table, which stays valid for the whole run. The writer
// calls it twice for each characteristic, once for the line at the top and once for the block.
const SezioneCaratteristica& sezione(characteristics::Caratteristica caratteristica) {
    return sezioni[indice(caratteristica)];
}

} // namespace sheet
