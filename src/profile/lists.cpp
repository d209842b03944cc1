/*
 * Picks the keys that each list of a new character offers, out of constant tables, by the
 * expansion setting and by the race, education or culture passed in. Races and cultures go through
 * perEpoca, which chooses one of three tables by age. Past lives and childhoods are looked up in
 * popoli, whose rows tie the races and cultures of a people to its lives: a past life comes from
 * the first row that matches, while childhoods are gathered from matching rows into a vector.
 * Nothing is kept between calls.
 */
#include "profile/lists.h"

namespace profile {

namespace {

// Offered under EpocaEspansione::Standard. A race added here also needs an entry in descrizioni,
// or descrizioneRazza returns an empty text for it.
constexpr Chiavi Razze2{razza::noldorLorien, razza::sindarGranburrone, razza::sindarRifugi, razza::avariBoscoAtro,
                        razza::mezzelfo,     razza::dunadan,           razza::rohan,        razza::uomoComune,
                        razza::sturoi,       razza::paloide,           razza::pelopiede,    razza::nano};
constexpr Chiavi Razze1{razza::vanyar,   razza::noldorProfondi, razza::sindar, razza::nandor, razza::avari,
                        razza::mezzelfo, razza::beor,           razza::haleth, razza::hador,  razza::sturoi,
                        razza::paloide,  razza::pelopiede,      razza::nano};
constexpr Chiavi Razze12{razza::noldorProfondi, razza::sindar, razza::avari,   razza::mezzelfo,  razza::numenoreano,
                         razza::uomoComune,     razza::sturoi, razza::paloide, razza::pelopiede, razza::nano};

constexpr Chiavi VTElfi{vita::vagabondaggio, vita::costeMarine, vita::aristocratico};
constexpr Chiavi VTDunadan{vita::cardolan, vita::arthedain, vita::gondor};
constexpr Chiavi VTNumenoreano{vita::numenor};
constexpr Chiavi VTRohan{vita::edoras, vita::riddermark, vita::anorien};
constexpr Chiavi VTUomo{vita::rurale, vita::artigianato, vita::commercio};
constexpr Chiavi VTBeor{vita::beleriand};
constexpr Chiavi VTHaleth{vita::brethil};
constexpr Chiavi VTHurin{vita::hithlum};
constexpr Chiavi VTHobbitNonEspanso{vita::contea, vita::buckburgo, vita::brea};
// Absent from popoli: ElencoVitaTrascorsa returns it before its loop, which would otherwise stop
// at the hobbits' row and give VTHobbitNonEspanso.
constexpr Chiavi VTHobbitEspanso{vita::anduin, vita::boscoAtro, vita::pianureOrientali};
constexpr Chiavi VTNano{vita::montiAzzurri, vita::montagneNebbiose, vita::itinerante};

constexpr Chiavi VTElfi2{infanzia::onirica, infanzia::scherzosa, infanzia::studiosa};
constexpr Chiavi VTDunadan2{infanzia::travagliata, infanzia::tutelaElfica, infanzia::signorileDunadan};
constexpr Chiavi VTNumenoreano2{infanzia::apprendistaNumenor, infanzia::spensierataNumenor, infanzia::signorileNumenor};
constexpr Chiavi VTRohan2{infanzia::palafreniere, infanzia::scudieroRohan, infanzia::apprendistaRohan};
constexpr Chiavi VTUomo2{infanzia::duraUomo, infanzia::sfaccendata, infanzia::coccolataUomo};
// Used by the rows of Beor, Haleth and Hador, so an edit to VTUomo2 reaches four peoples.
constexpr Chiavi VTHurin2 = VTUomo2;
constexpr Chiavi VTHobbit2{infanzia::duraHobbit, infanzia::spensierataHobbit, infanzia::coccolataHobbit};
constexpr Chiavi VTNano2{infanzia::apprendistaNano, infanzia::topoDiGalleria, infanzia::scudieroNano};

constexpr Chiavi Vocazioni{
    vocazione::silvicoltore, vocazione::scassinatore, vocazione::cacciatore,  vocazione::cavaliere,
    vocazione::storiografo,  vocazione::cuoco,        vocazione::eremita,     vocazione::fabbro,
    vocazione::guaritore,    vocazione::guerriero,    vocazione::guardia,     vocazione::giardiniere,
    vocazione::commerciante, vocazione::marinaio,     vocazione::menestrello, vocazione::nomade,
    vocazione::orafo,        vocazione::esploratore,  vocazione::ramingo,     vocazione::guardacontea};
// Compared with Vocazioni it gains arciere, esoterico, sacerdote and contadino and loses ramingo
// and guardacontea: 20 + 4 - 2 = 22 entries.
constexpr Chiavi Vocazioni2{
    vocazione::arciere,      vocazione::esoterico,    vocazione::sacerdote,   vocazione::contadino,
    vocazione::silvicoltore, vocazione::scassinatore, vocazione::cacciatore,  vocazione::cavaliere,
    vocazione::storiografo,  vocazione::cuoco,        vocazione::eremita,     vocazione::fabbro,
    vocazione::guaritore,    vocazione::guerriero,    vocazione::guardia,     vocazione::giardiniere,
    vocazione::commerciante, vocazione::marinaio,     vocazione::menestrello, vocazione::nomade,
    vocazione::orafo,        vocazione::esploratore};

constexpr Chiavi IstruzioneElfica{cultura::noldor, cultura::sindarGranburrone, cultura::sindarRifugi, cultura::avari};
// These are race keys standing in for cultures, as in IstruzioneElfica3, so a past-life lookup
// relies on the razze column of popoli to find their people.
constexpr Chiavi IstruzioneElfica2{razza::noldorProfondi, razza::sindar, razza::nandor, razza::avari};
constexpr Chiavi IstruzioneElfica3{razza::noldorProfondi, razza::sindar, razza::avari};
constexpr Chiavi IstruzioneUmana0{cultura::dunadain, cultura::roharrim, cultura::comune};
constexpr Chiavi IstruzioneUmana1{cultura::beor, cultura::haleth, cultura::hador};
constexpr Chiavi IstruzioneUmana2{cultura::numenoreana, cultura::comune};

/// A people: its races, the half-elves' cultures that belong to it, and the lives that it offers.
struct Popolo {
    Chiavi razze;
    // Empty for hobbits and dwarves, whose rows are matched by race alone.
    Chiavi culture;
    Chiavi vite;
    Chiavi infanzie;
};

// Row order matters twice: ElencoVitaTrascorsa stops at the first match, and ElencoInfanzia
// appends in this order. A key present in two rows would hide the later row's past lives and add
// both rows' childhoods.
constexpr Popolo popoli[] = {
    {razza::elfi, IstruzioneElfica, VTElfi, VTElfi2},
    {{razza::dunadan}, {cultura::dunadain}, VTDunadan, VTDunadan2},
    {{razza::numenoreano}, {cultura::numenoreana}, VTNumenoreano, VTNumenoreano2},
    {{razza::rohan}, {cultura::roharrim}, VTRohan, VTRohan2},
    {{razza::uomoComune}, {cultura::comune}, VTUomo, VTUomo2},
    {{razza::beor}, {cultura::beor}, VTBeor, VTHurin2},
    {{razza::haleth}, {cultura::haleth}, VTHaleth, VTHurin2},
    {{razza::hador}, {cultura::hador}, VTHurin, VTHurin2},
    {razza::hobbit, {}, VTHobbitNonEspanso, VTHobbit2},
    {{razza::nano}, {}, VTNano, VTNano2},
};

Chiavi perEpoca(EpocaEspansione epoca, const Chiavi& standard, const Chiavi& primaEra, const Chiavi& secondaEra) {
    switch (epoca) {
    case EpocaEspansione::Standard:
        return standard;
    case EpocaEspansione::PrimaEra:
        return primaEra;
    case EpocaEspansione::SecondaEra:
        return secondaEra;
    case EpocaEspansione::SenzaEra:
        // The expansion without an age offers nothing, so the race and culture lists stay empty
        // until an age is ticked. The switch has no default, which lets a compiler warn about an
        // enumerator without a case.
        break;
    }
    return {};
}

} // namespace

Chiavi ElencoRazze(EpocaEspansione epoca) {
    return perEpoca(epoca, Razze2, Razze1, Razze12);
}

Chiavi ElencoCulture(std::string_view tipo, EpocaEspansione epoca) {
    if (tipo == istruzione::elfica)
        return perEpoca(epoca, IstruzioneElfica, IstruzioneElfica2, IstruzioneElfica3);
    // Any text other than the elven key lands here, typed text included. With PrimaEra it gives
    // beor, haleth and hador.
    return perEpoca(epoca, IstruzioneUmana0, IstruzioneUmana1, IstruzioneUmana2);
}

Chiavi ElencoVitaTrascorsa(std::string_view origine, bool espansione) {
    if (espansione && contiene(razza::hobbit, origine))
        return VTHobbitEspanso;
    // Both columns are tested because the caller passes a race or a culture: razza::rohan and
    // cultura::roharrim both lead to VTRohan.
    for (const Popolo& popolo : popoli)
        if (contiene(popolo.razze, origine) || contiene(popolo.culture, origine))
            return popolo.vite;
    return {};
}

std::vector<Chiave> ElencoInfanzia(const Origine& origine) {
    std::vector<Chiave> infanzie;
    // The member pointer selects the column to search, razze or culture, so one loop serves both
    // lookups. It does not stop at a match.
    const auto aggiungi = [&](Chiavi Popolo::*chiavi, std::string_view testo) {
        for (const Popolo& popolo : popoli)
            if (contiene(popolo.*chiavi, testo))
                infanzie.insert(infanzie.end(), popolo.infanzie);
    };
    // Only typed text can give a race and an education together. The elves' childhoods then come first.
    const bool elfo = contiene(razza::elfi, origine.razza);
    if (elfo)
        infanzie.assign(VTElfi2);
    if (origine.istruzione == istruzione::elfica)
        infanzie.insert(infanzie.end(), VTElfi2);
    else if (origine.istruzione == istruzione::umana && !contiene(IstruzioneElfica, origine.cultura))
        aggiungi(&Popolo::culture, origine.cultura);
    // An elf's childhoods are already in the vector, and a search by race would add them again.
    // For a half-elf with human education and cultura::dunadain, the culture search above supplies
    // VTDunadan2.
    if (!elfo)
        aggiungi(&Popolo::razze, origine.razza);
    return infanzie;
}

Chiavi ElencoVocazioni(bool espansione) {
    return espansione ? Vocazioni2 : Vocazioni;
}

} // namespace profile
