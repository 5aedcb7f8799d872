/*
 * Describes the deadline search dialog and the three state lists as PickerSpec data, and fills
 * each state list from a year file when it is shown. The search spec and the line format are built
 * once, on first use. Each state's spec is built on first use and kept in a map keyed by the
 * DeadlineState's address. Picking a line in any of these dialogs loads the record onto the
 * frmScadenzario card through OntoCard. RegisterDeadlineSearch attaches the card commands that
 * open these dialogs on the year file named by the card.
 */
#include "DeadlineSearch.h"

#include "DeadlinePage.h"

#include "common/ArchiveScan.h"
#include "common/Messages.h"
#include "common/PeriodSummary.h"
#include "common/Platform.h"
#include "common/RecordLayouts.h"
#include "common/Text.h"

#include <algorithm>
#include <map>
#include <memory>
#include <type_traits>

namespace domarel {
namespace {

// Loads the chosen deadline onto the card that opened the dialog.
PickerTarget OntoCard() {
  return [](const Record& r, qint64 number) {
    // The card is looked up by name only when a line is picked, and the cast is unchecked, so the
    // global form frmScadenzario must then be a TfrmScadenzario.
    static_cast<TfrmScadenzario&>(GlobalForm(QStringLiteral("frmScadenzario"))).ShowDeadlineRecord(r, number);
  };
}

}  // namespace

const ListLineFormat& DeadlineLineFormat() {
  // Every field is cut to a fixed width between literal separators, except Locatore, which is
  // taken whole at the end of the line.
  static const ListLineFormat format(DeadlineRecord(),
                                     {Fixed("Causale", 30), Literal("  "), Fixed("DescrizioneImmobile", 30),
                                      Literal("  Data: "), Fixed("DataScadenza", 10), Literal("  Ora: "),
                                      Fixed("OraAppuntamento", 5), Literal("  Con. "), Fixed("Conduttore", 28),
                                      Literal("  Loc. "), Whole("Locatore")});
  return format;
}

const PickerSpec& DeadlineSearchSpec() {
  static const PickerSpec spec = [] {
    PickerSpec s{
        "frmTrovaScadenzario",
        " Trova scadenze pagamenti in archivio",
        "",
        &DeadlineRecord(),
        {{
            {"txtData", "Data scadenza (gg/mm/aaaa):", "effData", "DataScadenza"},
            {"txtOra", "Ora appuntamento (HH:MM):", "effOra", "OraAppuntamento"},
            {"txtConducente", "Cognome e nome Conduttore:", "effConducente", "Conduttore"},
            {"txtCodFisc", "Codice fiscale Conduttore:", "effCodFisc", "CodiceFiscale"},
            {"txtManutenzione", "Cognome e nome Locatore:", "effManutenzione", "Locatore"},
            {"txtTarga", "Codice identificativo del contratto:", "effTarga", "CodiceContratto"},
            {"txtMarca", "Comune di ubicazione dell'immobile:", "effMarca", "Comune"},
            {"txtModello", "Indirizzo dell'immobile:", "effModello", "Indirizzo"},
            {"txtDettagli", "Causale scadenza:", "effDettagli", "Causale", nullptr, true},
            {"txtNote", "Note:", "effNote", "Note", nullptr, true},
        }},
        DeadlineListLine,
        "Riepilogo scadenze pagamenti",
        {{"Scadenzario", OntoCard()}},
    };
    // %1 takes the number of lines listed.
    s.list.countText = "Il presente elenco contiene %1 schede.";
    return s;
  }();
  return spec;
}

// kToPay and kPaid test the same flag with opposite values, so a record whose trimmed Effettuato
// is neither "Sì" nor "No" is in neither list.
const DeadlineState kToPay{"frmConfermati", " Riepilogo pagamenti da effettuare", "Effettuato", "No",
                           "Riepilogo pagamenti da effettuare"};
const DeadlineState kPaid{"frmNonConfermati", " Riepilogo pagamenti effettuati", "Effettuato", "S\u00ec",
                          "Riepilogo pagamenti effettuati"};
const DeadlineState kToConfirm{"frmDaConfermare", " Riepilogo appuntamenti da confermare", "DaConfermare", "S\u00ec",
                               "Riepilogo appuntamenti da confermare"};

namespace {

const PickerSpec& StateSpec(const DeadlineState& state) {
  // Specs are keyed by the state's address and kept for the life of the program, so each distinct
  // DeadlineState object gets its own spec.
  static std::map<const DeadlineState*, std::unique_ptr<PickerSpec>> specs;
  auto& slot = specs[&state];
  if (!slot) {
    slot = std::make_unique<PickerSpec>(PickerSpec{state.name, state.caption, "", &DeadlineRecord(), {},
                                                   DeadlineListLine, state.title, {{nullptr, OntoCard()}}});
    // No criteria, no count label, and a single target with no token name.
    slot->list.listOnly = true;
    slot->list.countLabel = nullptr;
  }
  return *slot;
}

}  // namespace

void ListDeadlinesInState(const QString& path, const DeadlineState& state, ListedLines& listed) {
  // The flag, trimmed, compared on its stored bytes.
  const FieldEquals inState(DeadlineRecord(), DeadlineRecord().require(state.field), QString::fromUtf8(state.value));
  try {
    ArchiveFile file(ArchiveFile::FullPath{path}, DeadlineRecord().recordSize());  // a missing year is created empty
    ArchiveScan scan(file, DeadlineRecord());
    // Reserves room for every record in the file, the most that can be listed.
    listed.reserve(listed.size() + scan.count());
    while (const Record* r = scan.next())
      if (inState.in(*r)) listed.add(DeadlineLineFormat(), *r, scan.number());
    file.close();
  } catch (const ArchiveError&) {
    // Sorted before rethrowing, so a partial list is ordered the same way as a whole one.
    listed.sort();
    throw;
  }
  listed.sort();
}

DeadlineStateList::DeadlineStateList(QWidget* owner, const DeadlineState& state)
    : PickerDialog(owner, StateSpec(state)), state_(state) {}

void DeadlineStateList::showEvent(QShowEvent* event) {
  ListedLines listed;
  bool failed = false;
  try {
    // archivePath() is the year file that the card command set before running the dialog.
    ListDeadlinesInState(archivePath(), state_, listed);
  } catch (const ArchiveError&) {
    failed = true;  // the lines read are kept, and the user is told the list is not whole
  }
  // The lines are set before the base showEvent so the dialog opens already filled; the failure
  // message comes after, over the shown dialog.
  setListed(std::move(listed));
  PickerDialog::showEvent(event);
  if (failed) ShowMessage(msg::kArchiveFailure);
}

void RegisterDeadlineSearch() {
  const QString card = QStringLiteral("frmScadenzario");
  // The year file is the trimmed text of the card's lblFile, read when the command runs, not when
  // it is registered.
  const auto yearFile = [](RecordCard& c) { return Trim(static_cast<TfrmScadenzario&>(c).lblFile->text()); };
  SetCardCommand(card, QStringLiteral("Trova"), [yearFile](RecordCard& c) {
    RunDialog<TfrmTrovaScadenzario>(&c, std::function<void(TfrmTrovaScadenzario&)>([&](TfrmTrovaScadenzario& d) {
                                      d.setArchivePath(yearFile(c));
                                      d.lblMemory()->setText(QStringLiteral("Scadenzario"));
                                    }));
  });
  // The null pointer only carries the dialog type D; each call gives a command that opens a D on
  // the card's year file.
  const auto open = [yearFile](auto* type) {
    using D = std::remove_pointer_t<decltype(type)>;
    return [yearFile](RecordCard& c) {
      RunDialog<D>(&c, std::function<void(D&)>([&](D& d) { d.setArchivePath(yearFile(c)); }));
    };
  };
  // DaEffettuare opens the kToPay list and Effettuate the kPaid list, despite the class names.
  SetCardCommand(card, QStringLiteral("DaEffettuare"), open(static_cast<TfrmConfermati*>(nullptr)));
  SetCardCommand(card, QStringLiteral("Effettuate"), open(static_cast<TfrmNonConfermati*>(nullptr)));
  SetCardCommand(card, QStringLiteral("DaConfermare"), open(static_cast<TfrmDaConfermare*>(nullptr)));
}

}  // namespace domarel
