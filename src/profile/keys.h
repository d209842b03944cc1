// The texts of the profile's choices, each spelled once. A key is what the player sees in a list and what every table
// compares, exactly: some keys differ only by their trailing blanks and mean different things.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace profile {

using Chiave = std::string_view;
/// A view of a constant list of keys.
using Chiavi = std::initializer_list<Chiave>;

// Compares whole texts, length included, so neither a shared beginning nor a missing blank is
// forgiven. An empty list gives false. The search is linear, which suits lists of this size.
constexpr bool contiene(Chiavi chiavi, std::string_view testo) {
    return std::ranges::find(chiavi, testo) != chiavi.end();
}

namespace razza {
constexpr Chiave vanyar = "Vanyar (Elfi Chiari)";
constexpr Chiave noldorLorien = "Noldor (Alti Elfi di Lorien)";
constexpr Chiave noldorProfondi = "Noldor (Elfi Profondi)";
constexpr Chiave sindarGranburrone = "Sindar (Elfi Grigi di Granburrone)";
// The text up to "Grigi" also opens two other Sindar keys, so a test on the beginning of a race
// would mix the three up. Compare the whole key.
constexpr Chiave sindar = "Sindar (Elfi Grigi)";
constexpr Chiave sindarRifugi = "Sindar (Elfi Grigi dei Rifugi)";
constexpr Chiave nandor = "Nandor (Elfi Verdi)";
// The two blanks after "Avari" are part of this key and of the next. Tidying them in one place
// only would break each comparison with a text that still has both.
constexpr Chiave avariBoscoAtro = "Avari  (Elfi Silvani del Bosco Atro)";
constexpr Chiave avari = "Avari  (Elfi Silvani)";
// Belongs to none of the lists below, not even to the elves. Code that means to include half-elves
// has to test for this key as well, as descrizioneVita does.
constexpr Chiave mezzelfo = "Mezzelfo";
constexpr Chiave dunadan = "Dunadan";
constexpr Chiave numenoreano = "Numenoreano";
constexpr Chiave rohan = "Uomo di Rohan";
constexpr Chiave uomoComune = "Uomo comune";
constexpr Chiave beor = "Edain della prima casa, Beor";
constexpr Chiave haleth = "Edain della seconda casa, Haleth";
constexpr Chiave hador = "Edain della terza casa, Hador";
constexpr Chiave sturoi = "Hobbit (Sturoi)";
constexpr Chiave paloide = "Hobbit (Paloide)";
constexpr Chiave pelopiede = "Hobbit (Pelopiede)";
constexpr Chiave nano = "Nano";

// At namespace scope the array behind a constexpr initializer_list lives as long as the list
// itself, so these views stay valid for the whole run. A list returned from a function would not
// have that guarantee.
constexpr Chiavi elfi{vanyar, noldorLorien,   noldorProfondi, sindarGranburrone, sindar, sindarRifugi,
                      nandor, avariBoscoAtro, avari};
constexpr Chiavi edain{beor, haleth, hador};
constexpr Chiavi hobbit{sturoi, paloide, pelopiede};
} // namespace razza

namespace vita {
// This key and the next two form the elven group in descrizioneVita: their own text gives way when
// the race or the culture calls for that of a people.
constexpr Chiave vagabondaggio = "Vagabondaggio fra lande e foreste";
constexpr Chiave costeMarine = "Vita trascorsa sulle coste marine";
constexpr Chiave aristocratico = "Ambiente Aristocratico";
// From here to numenor the keys have no entry in the table of past lives. Their text comes from
// the race, or from the culture of a half-elf.
constexpr Chiave cardolan = "Originario del Cardolan o del Rhudaur";
constexpr Chiave arthedain = "Originario dell'Arthedain";
constexpr Chiave gondor = "Originario di Gondor";
constexpr Chiave numenor = "Originario dell'isola di Numenor";
constexpr Chiave edoras = "Ad Edoras";
constexpr Chiave riddermark = "Nel Riddermark";
constexpr Chiave anorien = "Nella valle dell'Anorien";
constexpr Chiave rurale = "In un luogo rurale";
constexpr Chiave artigianato = "In un luogo caratterizzato dall'artigianato";
constexpr Chiave commercio = "In un contesto caratterizzato dal commercio";
constexpr Chiave beleriand = "Nel Beleriand";
constexpr Chiave brethil = "Nella foresta di Brethil";
constexpr Chiave hithlum = "Nel Hithlum";
constexpr Chiave contea = "Nella Contea";
constexpr Chiave buckburgo = "A Buckburgo";
constexpr Chiave brea = "A Brea";
constexpr Chiave anduin = "Lungo l'Anduin";
constexpr Chiave boscoAtro = "Nel Bosco Atro";
constexpr Chiave pianureOrientali = "Nelle pianure orientali";
constexpr Chiave montiAzzurri = "Originario dei Monti Azzurri";
constexpr Chiave montagneNebbiose = "Originario delle Montagne Nebbiose";
constexpr Chiave itinerante = "Cresciuto come artigiano itinerante";
} // namespace vita

namespace infanzia {
constexpr Chiave onirica = "Infanzia onirica";
constexpr Chiave scherzosa = "Infanzia scherzosa";
constexpr Chiave studiosa = "Infanzia studiosa";
constexpr Chiave travagliata = "Infanzia Travagliata";
constexpr Chiave tutelaElfica = "Tutela Elfica";
constexpr Chiave signorileDunadan = "Educazione signorile";
// Three blanks at the end, against one in apprendistaRohan and none in apprendistaNano: lengths
// 14, 12 and 11. If the blanks were trimmed on the way, a Numenorean's or a Rohir's choice would
// find the dwarf's text.
constexpr Chiave apprendistaNumenor = "Apprendista   ";
constexpr Chiave spensierataNumenor = "Infanzia spensierata   ";
constexpr Chiave signorileNumenor = "Educazione signorile   ";
constexpr Chiave palafreniere = "Palafreniere";
// One trailing blank keeps this apart from scudieroNano.
constexpr Chiave scudieroRohan = "Scudiero ";
constexpr Chiave apprendistaRohan = "Apprendista ";
constexpr Chiave duraUomo = "Infanzia dura";
constexpr Chiave sfaccendata = "Infanzia sfaccendata";
constexpr Chiave coccolataUomo = "Infanzia coccolata";
// The trailing blank separates this from duraUomo, which has a description of its own.
constexpr Chiave duraHobbit = "Infanzia dura ";
constexpr Chiave spensierataHobbit = "Infanzia spensierata";
// Differs from coccolataUomo by its last blank, yet both keys lead to the same description.
constexpr Chiave coccolataHobbit = "Infanzia coccolata ";
constexpr Chiave apprendistaNano = "Apprendista";
constexpr Chiave topoDiGalleria = "Topo di galleria";
constexpr Chiave scudieroNano = "Scudiero";
} // namespace infanzia

namespace vocazione {
// No vocation carries trailing blanks, so here the visible word alone identifies the key.
constexpr Chiave arciere = "Arciere";
constexpr Chiave esoterico = "Esoterico";
constexpr Chiave sacerdote = "Sacerdote";
constexpr Chiave contadino = "Contadino";
constexpr Chiave silvicoltore = "Silvicoltore";
constexpr Chiave scassinatore = "Scassinatore";
constexpr Chiave cacciatore = "Cacciatore";
constexpr Chiave cavaliere = "Cavaliere";
constexpr Chiave storiografo = "Storiografo";
constexpr Chiave cuoco = "Cuoco";
constexpr Chiave eremita = "Eremita";
constexpr Chiave fabbro = "Fabbro";
constexpr Chiave guaritore = "Guaritore";
constexpr Chiave guerriero = "Guerriero";
constexpr Chiave guardia = "Guardia";
constexpr Chiave giardiniere = "Giardiniere";
constexpr Chiave commerciante = "Commerciante";
constexpr Chiave marinaio = "Marinaio";
constexpr Chiave menestrello = "Menestrello";
constexpr Chiave nomade = "Nomade";
constexpr Chiave orafo = "Orafo";
constexpr Chiave esploratore = "Esploratore";
constexpr Chiave ramingo = "Ramingo";
constexpr Chiave guardacontea = "Guardacontea";
} // namespace vocazione

namespace istruzione {
constexpr Chiave elfica = "Elfica";
constexpr Chiave umana = "Umana";
} // namespace istruzione

// The elven cultures of the two earlier ages have no keys of their own: they go by the names of the races.
namespace cultura {
// Shorter than the race keys that begin alike, so a culture never equals a Noldor race. The
// namespaces reuse names such as sindarGranburrone and haleth for different texts, and the
// qualifier decides which one is meant.
constexpr Chiave noldor = "Noldor";
constexpr Chiave sindarGranburrone = "Sindar di Granburrone";
constexpr Chiave sindarRifugi = "Sindar dei Rifugi Oscuri";
constexpr Chiave avari = "Avari";
// One letter away from the race "Dunadan". descrizioneVita compares this one with the culture and
// the other with the race, and swapping them would make both tests fail.
constexpr Chiave dunadain = "Dunadain";
constexpr Chiave roharrim = "Roharrim";
constexpr Chiave comune = "Comune";
constexpr Chiave beor = "Stirpe di Beor";
constexpr Chiave haleth = "Stirpe di Haleth";
constexpr Chiave hador = "Stirpe di Hador";
constexpr Chiave numenoreana = "Numenoreana";
} // namespace cultura

} // namespace profile
