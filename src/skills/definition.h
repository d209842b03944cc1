// What a skill window is made of: its rows and its background table. Each of the seven is one constant of this kind.
#pragma once

#include "characteristics/scale.h"
#include "pools/pools.h"
#include "profile/keys.h"
#include "skills/skill_ids.h"
#include "ui/design.h"
#include "ui/desktop.h"

#include <span>

namespace skills {

// The vocabulary of the seven windows' tables.
namespace razza = profile::razza;
namespace vita = profile::vita;
namespace infanzia = profile::infanzia;
namespace vocazione = profile::vocazione;
using characteristics::Derivato;
using pools::PercorsoEducativo;

enum class ClasseLegenda {
    DoteInnata,          ///< Bold brown.
    AbilitaInnata,       ///< Bold black. It starts at 1.
    CompetenzaVincolata, ///< Brown.
    CompetenzaNormale,   ///< Black.
};

constexpr int costoBase = 100;
constexpr std::optional<int> senzaMassimo;

/// Where a row departs from the ordinary one.
struct Particolarità {
    std::optional<int> ValoreMassimo = 5; ///< A tick above it clears the whole row.
    int ClasseCosto = costoBase;          ///< Without the expansion every row has the base cost.
    std::optional<Derivato> punteggio{};  ///< The row starts from this value of the characteristic's level.
    bool sempreAperta = false;            ///< Its boxes need no background.
    bool cancellabile = true;             ///< It is cleared with the column of an overspent pool.
    int larghezzaNome = 1335;
    int altezzaValore = 375;
};

struct DefinizioneRiga {
    Competenza competenza;
    std::string_view nome;
    std::string_view caselle; ///< The name of its array of boxes.
    int numeroValore;         ///< The number in the name of its value box.
    ClasseLegenda classe;
    Particolarità particolarità;
    std::string_view spiegazione;
};

/// The rows in which any of these choices opens a pair of boxes.
struct Ramo {
    profile::Chiavi chiavi;
    std::initializer_list<Competenza> righe;
};

/// One section for each pool: by race, past life, childhood and vocation.
using TabellaAbilitazione = std::array<std::span<const Ramo>, pools::percorsi.size()>;

class FinestraCompetenze;

struct DefinizioneFinestra {
    ui::WindowId id;
    std::string_view titolo;
    ui::Rect posto;
    int sinistraCaselle;
    int sinistraValori;
    std::span<const DefinizioneRiga> righe;
    TabellaAbilitazione abilitazioni;
    /// Closes again some of what the table has opened.
    void (*oscurazione)(FinestraCompetenze&) = nullptr;
    /// The pool, if any, whose notice ends in front of the conversion question.
    std::optional<PercorsoEducativo> avvisoDavanti{};
};

extern const DefinizioneFinestra Form5;  // Possanza
extern const DefinizioneFinestra Form6;  // Grazia
extern const DefinizioneFinestra Form7;  // Consapevolezza
extern const DefinizioneFinestra Form8;  // Erudizione
extern const DefinizioneFinestra Form9;  // Poesia
extern const DefinizioneFinestra Form10; // Nobiltà
extern const DefinizioneFinestra Form11; // Presenza

} // namespace skills
