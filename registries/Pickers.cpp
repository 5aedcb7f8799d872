/*
 * Builds the landlord and tenant picker specs, the one-line summaries their result lists show, and
 * the targets a chosen record is sent to. Each spec pairs filter controls with record fields and
 * maps a target key to a function that takes the record and its number. The card key reloads the
 * whole card, immobili copies the section rows into the property card, and each tenant contract
 * key writes an identity-document line. RegisterRegistryPickers ties each card's Trova command to
 * its dialog and sets the dialog's label to that card's key.
 */
#include "Pickers.h"

#include "Cards.h"
#include "SectionRows.h"
#include "common/ListSearch.h"
#include "common/RecordLayouts.h"
#include "ui/PageImport.h"

namespace domarel {
namespace {

// Joins surname and name with one space. That text, the tax code and the phone then pass through
// FixedWidth at 30, 16 and 15 characters, separated by two spaces and the C.F. and Tel. tags. The
// property text is appended last without FixedWidth, so only the columns before it are sized.
QString ListLine(const Record& r, const char* surname, const char* name, const char* taxCode, const char* phone,
                 const char* property) {
  return FixedWidth(r.text(surname) + u' ' + r.text(name), 30) + QStringLiteral("  C.F. ") +
         FixedWidth(r.text(taxCode), 16) + QStringLiteral("  Tel. ") + FixedWidth(r.text(phone), 15) +
         QStringLiteral("  ") + r.text(property);
}

// Loads a whole record onto its card, position included.
PickerTarget WholeCard(const char* page) {
  // The page name is captured as a pointer, so it must outlive the returned function; the callers
  // here pass string literals.
  return [page](const Record& r, qint64 number) {
    // The static_cast holds because the forms registered as frmLocatori and frmConduttori are
    // RecordCard subclasses. showRecord also gets the record number, so the card lands on that
    // record's position.
    static_cast<RecordCard&>(GlobalForm(QString::fromLatin1(page))).showRecord(r, number);
  };
}

// Ignores the record number and writes a single line, built from the five document fields, into
// the page's txtDocumento.
PickerTarget IdentityDocument(const char* page) {
  return [page](const Record& r, qint64) {
    // Every label is written even when its field is empty, so an empty record gives "tipo: ,
    // numero: ," and so on to the end.
    const QString text = QStringLiteral("tipo: ") + r.text("TipoDoc") + QStringLiteral(", numero: ") + r.text("NumDoc") +
                         QStringLiteral(", ente di rilascio: ") + r.text("EnteRil") +
                         QStringLiteral(", data di rilascio: ") + r.text("DataRil") +
                         QStringLiteral(", data di scadenza: ") + r.text("DataSca");
    SetPageField(QString::fromLatin1(page), QStringLiteral("txtDocumento"), text);
  };
}

}  // namespace

// Landlord lines show RecapitoLoc01 and the Immobili field.
QString LandlordListLine(const Record& r) {
  return ListLine(r, "CognomeLoc01", "NomeLoc01", "CodFiscLoc01", "RecapitoLoc01", "Immobili");
}

// Tenant lines show RecapitoCon and the single Immobile field.
QString TenantListLine(const Record& r) {
  return ListLine(r, "CognomeCon01", "NomeCon01", "CodFiscCon01", "RecapitoCon", "Immobile");
}

// Each filter row pairs a control and caption with an effCampo name and the record field it
// searches. The effCampo numbers do not follow list order, so each one must stay with its field
// when rows move. The immobili target applies kLandlordSectionRows to frmImmobili.
const PickerSpec& LandlordPickerSpec() {
  static const PickerSpec spec{
      "frmTrovaLocatori",
      " Trova Locatori in archivio",
      kLandlordFile,
      &LandlordRecord(),
      {{
          {"txtCognomeLoc01", "Cognome Locatore:", "effCampo01", "CognomeLoc01"},
          {"txtNomeLoc01", "Nome Locatore:", "effCampo02", "NomeLoc01"},
          {"txtCodFiscLoc01", "Codice Fiscale Locatore:", "effCampo09", "CodFiscLoc01"},
          {"txtPartitaIvaLoc01", "Partita IVA Locatore:", "effCampo10", "PartitaIvaLoc01"},
          {"txtComuneDom", "Comune di domicilio fiscale:", "effCampo05", "ComuneDom"},
          {"txtViaDom", "Via e numero civico:", "effCampo06", "ViaDom"},
          {"txtImmobili", "Immobili di propriet\u00e0:", "effCampo07", "Immobili"},
          {"txtComproprietari", "Comproprietari:", "effCampo08", "Comproprietari"},
          {"txtAgenzia", "Agenzia immobiliare:", "effCampo03", "Agenzia"},
          {"txtContattoAge", "Persona di contatto in Agenzia:", "effCampo04", "ContattoAge"},
      }},
      LandlordListLine,
      "Riepilogo Anagrafica Locatori",
      {
          {"locatori", WholeCard("frmLocatori")},
          {"immobili",
           [](const Record& r, qint64 n) { ApplyImportRows(QStringLiteral("frmImmobili"), kLandlordSectionRows, r, n); }},
      },
  };
  return spec;
}

// Same shape as the landlord spec, plus nine contract pages that each receive only the
// identity-document line from IdentityDocument.
const PickerSpec& TenantPickerSpec() {
  static const PickerSpec spec{
      "frmTrovaConduttori",
      " Trova Conduttori in archivio",
      kTenantFile,
      &TenantRecord(),
      {{
          {"txtCognomeCon01", "Cognome Conduttore:", "effCampo01", "CognomeCon01"},
          {"txtNomeCon01", "Nome Conduttore:", "effCampo02", "NomeCon01"},
          {"txtCodFiscCon01", "Codice Fiscale Conduttore:", "effCampo09", "CodFiscCon01"},
          {"txtPartitaIvaCon01", "Partita IVA Conduttore:", "effCampo10", "PartitaIvaCon01"},
          {"txtComuneRes", "Comune di domicilio fiscale:", "effCampo05", "ComuneRes"},
          {"txtViaRes", "Via e numero civico:", "effCampo06", "ViaRes"},
          {"txtImmobile", "Immobile preso in locazione:", "effCampo07", "Immobile"},
          {"txtConviventi", "Persone conviventi:", "effCampo08", "Conviventi"},
          {"txtLocatore", "Locatore:", "effCampo03", "Locatore"},
          {"txtCodContratto", "Codice identificativo del contratto:", "effCampo04", "CodContratto"},
      }},
      TenantListLine,
      "Riepilogo Anagrafica Conduttori",
      {
          {"conduttori", WholeCard("frmConduttori")},
          {"immobili",
           [](const Record& r, qint64 n) { ApplyImportRows(QStringLiteral("frmImmobili"), kTenantSectionRows, r, n); }},
          {"con_transitorio", IdentityDocument("frmCon_Transitorio")},
          {"con_comodato", IdentityDocument("frmCon_Comodato")},
          {"con_studenti", IdentityDocument("frmCon_Studenti")},
          {"con_azienda", IdentityDocument("frmCon_Azienda")},
          {"con_diverso", IdentityDocument("frmCon_Diverso")},
          {"con_turistico", IdentityDocument("frmCon_Turistico")},
          {"con_cantina", IdentityDocument("frmCon_Cantina")},
          {"con_deposito", IdentityDocument("frmCon_Deposito")},
          {"con_autorimessa", IdentityDocument("frmCon_Autorimessa")},
      },
  };
  return spec;
}

void RegisterRegistryPickers() {
  // Opens the landlord picker over the card. The callback runs on the dialog and writes locatori
  // to its label, the same key as the target that reloads frmLocatori.
  SetCardCommand(QStringLiteral("frmLocatori"), QStringLiteral("Trova"), [](RecordCard& card) {
    RunDialog<TfrmTrovaLocatori>(&card, std::function<void(TfrmTrovaLocatori&)>([](TfrmTrovaLocatori& d) {
                                   d.lblMemory()->setText(QStringLiteral("locatori"));
                                 }));
  });
  // Same wiring for the tenant card, with conduttori as the label text and the target key.
  SetCardCommand(QStringLiteral("frmConduttori"), QStringLiteral("Trova"), [](RecordCard& card) {
    RunDialog<TfrmTrovaConduttori>(&card, std::function<void(TfrmTrovaConduttori&)>([](TfrmTrovaConduttori& d) {
                                     d.lblMemory()->setText(QStringLiteral("conduttori"));
                                   }));
  });
}

}  // namespace domarel
