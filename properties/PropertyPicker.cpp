/*
 * Defines the property picker: its search fields, the line shown for each found record, and one
 * import target per token of the import map. The picker is opened with a token written into its
 * lblMemory. Each target, keyed by the same token, calls ApplyPropertyImport with the chosen
 * record and its number. RegisterPropertyPicker gives three cards a command that opens the picker
 * with their own token.
 */
#include "PropertyPicker.h"

#include "PropertyImportMap.h"
#include "common/ListSearch.h"
#include "common/RecordLayouts.h"
#include "ui/RecordCard.h"

namespace domarel {

// Brings the description to 60 characters, the contract code to 17 and each surname to 18, so the
// labelled parts line up from one list line to the next. The contract date goes last and is not
// padded.
QString PropertyListLine(const Record& r) {
  return FixedWidth(r.text("Immobile"), 60) + QStringLiteral("  ID: ") + FixedWidth(r.text("CodContratto"), 17) +
         QStringLiteral("  Loc. ") + FixedWidth(r.text("CognomeLoc01"), 18) + QStringLiteral("  Con. ") +
         FixedWidth(r.text("CognomeCon01"), 18) + QStringLiteral("  Stipula: ") + r.text("DataStipula");
}

const PickerSpec& PropertyPickerSpec() {
  // Each search row gives a control, its caption, an effCampo name, the record field searched and
  // another row's control. The last names form one closed chain through all ten controls, from
  // txtImmobile back to txtImmobile.
  static const PickerSpec spec{
      "frmTrovaImmobili",
      " Trova immobili in archivio",
      kPropertyFile,
      &PropertyRecord(),
      {{
          {"txtImmobile", "Descrizione Immobile:", "effCampo01", "Immobile", "txtTipologia"},
          {"txtTipologia", "Tipologia:", "effCampo02", "Tipologia", "txtComune01"},
          {"txtDataStipula", "Data stipula contratto (gg/mm/aaaa):", "effCampo03", "DataStipula", "txtCodContratto"},
          {"txtCodContratto", "Codice identificativo contratto:", "effCampo04", "CodContratto", "txtImmobile"},
          {"txtCognomeLoc01", "Cognome Locatore:", "effCampo05", "CognomeLoc01", "txtCodFiscLoc01"},
          {"txtCodFiscLoc01", "Codice fiscale Locatore:", "effCampo06", "CodFiscLoc01", "txtCognomeCon01"},
          {"txtCognomeCon01", "Cognome Conduttore:", "effCampo07", "CognomeCon01", "txtCodFiscCon01"},
          {"txtCodFiscCon01", "Codice fiscale Conduttore:", "effCampo08", "CodFiscCon01", "txtDataStipula"},
          {"txtComune01", "Comune ubicazione Immobile:", "effCampo09", "Comune01", "txtZona01"},
          {"txtZona01", "Zona:", "effCampo10", "Zona01", "txtCognomeLoc01"},
      }},
      PropertyListLine,
      "Riepilogo Immobili",
      [] {
        // One target per token of the import map, in the map's order.
        std::vector<std::pair<const char*, PickerTarget>> targets;
        // The targets follow the map's order, one per entry, so a new map entry gets its picker
        // target with no change here.
        for (const PropertyImport& entry : PropertyImportMap()) {
          const QString token = QString::fromLatin1(entry.token);
          // Each lambda holds its own QString copy of the token. The return value is dropped,
          // since the token comes from the map and is always known.
          targets.emplace_back(entry.token, [token](const Record& r, qint64 n) { ApplyPropertyImport(token, r, n); });
        }
        return targets;
      }(),
  };
  return spec;
}

void OpenPropertyPicker(QWidget* owner, const QString& token) {
  // The setup callback writes the token into lblMemory before the dialog runs. The token's map
  // entry then decides which page a chosen record fills.
  RunDialog<TfrmTrovaImmobili>(
      owner, std::function<void(TfrmTrovaImmobili&)>([&token](TfrmTrovaImmobili& d) { d.lblMemory()->setText(token); }));
}

void RegisterPropertyPicker() {
  // Each command passes its own token: "immobili" fills the property card itself, while "locatori"
  // and "conduttori" fill the landlord and tenant cards.
  SetCardCommand(QStringLiteral("frmImmobili"), QStringLiteral("Trova"),
                 [](RecordCard& card) { OpenPropertyPicker(&card, QStringLiteral("immobili")); });
  SetCardCommand(QStringLiteral("frmLocatori"), QStringLiteral("impLocatore"),
                 [](RecordCard& card) { OpenPropertyPicker(&card, QStringLiteral("locatori")); });
  SetCardCommand(QStringLiteral("frmConduttori"), QStringLiteral("impConduttore"),
                 [](RecordCard& card) { OpenPropertyPicker(&card, QStringLiteral("conduttori")); });
}

}  // namespace domarel
