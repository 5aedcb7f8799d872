#include "LetterPages.h"

#include "LetterMenu.h"

#include <QHash>

namespace domarel {
namespace {

using B = LetterBlock;
using I = LetterInput;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter;

// The sender block, the same on every letter.
std::vector<LetterField> Sender() {
  return {
      {"txtLocatore01", "Nome e cognome Locatore:", B::Sender, 120},
      {"txtViaDom", "Via e numero civico:", B::Sender, 120},
      {"txtCapLoc01", "CAP:", B::Sender, 10},
      {"txtComuneDom", "Comune di domicilio fiscale:", B::Sender, 50},
      {"txtProvDom", "Prov.", B::Sender, 2, I::Province},
      {"txtTelCasaLoc01", "Tel. casa:", B::Sender, 30},
      {"txtTelUffLoc01", "Tel. ufficio:", B::Sender, 30},
      {"txtTelCelLoc01", "Tel. cellulare:", B::Sender, 30},
  };
}

// The place and the date of writing.
std::vector<LetterField> Place() {
  return {
      {"txtLuogo", "Luogo:", B::Place, 50},
      {"txtData", "Data:", B::Place, 10, I::Edit, kCentre},
  };
}

// Tabs 0 to 18 of the tenant letters: sender, tenant, place, date and the
// contract's identification, then the letter's own inputs.
std::vector<LetterField> Tenant(std::vector<LetterField> own) {
  std::vector<LetterField> fields = Sender();
  const LetterField tenant[] = {
      {"txtConduttore01", "Nome e cognome Conduttore:", B::Addressee, 50},
      {"txtViaRes", "Via e numero civico:", B::Addressee, 50},
      {"txtCapCon01", "CAP:", B::Addressee, 10},
      {"txtComuneRes", "Comune di domicilio fiscale:", B::Addressee, 30},
      {"txtProvRes", "Prov.", B::Addressee, 2, I::Province},
  };
  fields.insert(fields.end(), std::begin(tenant), std::end(tenant));
  for (const LetterField& f : Place()) fields.push_back(f);
  const LetterField contract[] = {
      {"txtCodContratto", "", B::Text, 120},
      {"txtDataStipula", "", B::Text, 50, I::Edit, kCentre},
      {"txtUfficioTer", "", B::Text, 50},
      {"txtDataReg", "", B::Text, 50, I::Edit, kCentre},
  };
  fields.insert(fields.end(), std::begin(contract), std::end(contract));
  fields.insert(fields.end(), own.begin(), own.end());
  return fields;
}

LetterField Own(const char* control, int limit = 0, Qt::Alignment align = Qt::AlignLeft, const char* preset = "") {
  return {control, "", B::Text, limit, I::Edit, align, preset};
}

const std::vector<LetterSpec>& Specs() {
  static const std::vector<LetterSpec> specs = {
      {"cedolare", Tenant({Own("txtDataDurata", 50, kCentre), Own("txtImpRata", 50)})},
      {"pattuito", Tenant({Own("txtNuovoCanone", 50), Own("txtNuovaRata", 50)})},
      {"istat", Tenant({Own("txtPrimoMese", 50), Own("txtImpAumento", 50), Own("txtVecchioCanone", 50),
                        Own("txtPercAumento", 50, Qt::AlignLeft, "75%"),
                        Own("txtPeriodo", 120, Qt::AlignLeft, "dal... al..."), Own("txtTotAumento", 50),
                        Own("txtNuovoCanone", 50)})},
      {"riparazioni", Tenant({Own("txtRiparazioni"), Own("txtSpesa", 50), Own("txtVisione", 50),
                              Own("txtMillesimi", 50), Own("txtPercSpesa", 50), Own("txtPercTot", 50),
                              Own("txtTotCanone", 50), Own("txtNuovaRata", 50)})},
      {"visita", Tenant({{"txtVisitatori", "", B::Text, 0, I::List, Qt::AlignLeft, "",
                          {"aspiranti alla locazione.", "aspiranti all'acquisto.",
                           "tecnici per la verifica degli impianti.", "tecnici per l'effettuazione di riparazioni."}}})},
      {"sfratto", Tenant({Own("txtMensilita"), Own("txtNumGiorni")})},
      {"abitativo", Tenant({Own("txtMotivi"), Own("txtArt")})},
      {"nonabitativo", Tenant({Own("txtMotivi"), Own("txtArt")})},
      {"diniego", Tenant({Own("txtMotivazioni"), Own("txtScadenza", 50)})},
      {"disdetta", Tenant({Own("txtScadenzaLegale")})},
      {"fumi", Tenant({})},
      {"prelazione", Tenant({Own("txtPrezzoVendita"), Own("txtMillesimi"), Own("txtNumGiorni")})},
  };
  return specs;
}

}  // namespace

const LetterSpec* FindLetterSpec(const QString& token) {
  for (const LetterSpec& s : Specs())
    if (token == QLatin1String(s.token)) return &s;
  return nullptr;
}

void RegisterLetterForms() {
  RegisterGlobalForm(QStringLiteral("frmCorrispondenza"), [] { return new TfrmCorrispondenza; });
  RegisterGlobalForm(QStringLiteral("frmCedolare"), [] { return new TfrmCedolare; });
  RegisterGlobalForm(QStringLiteral("frmPattuito"), [] { return new TfrmPattuito; });
  RegisterGlobalForm(QStringLiteral("frmIstat"), [] { return new TfrmIstat; });
  RegisterGlobalForm(QStringLiteral("frmRiparazioni"), [] { return new TfrmRiparazioni; });
  RegisterGlobalForm(QStringLiteral("frmVisita"), [] { return new TfrmVisita; });
  RegisterGlobalForm(QStringLiteral("frmSfratto"), [] { return new TfrmSfratto; });
  RegisterGlobalForm(QStringLiteral("frmAbitativo"), [] { return new TfrmAbitativo; });
  RegisterGlobalForm(QStringLiteral("frmNonAbitativo"), [] { return new TfrmNonAbitativo; });
  RegisterGlobalForm(QStringLiteral("frmDiniego"), [] { return new TfrmDiniego; });
  RegisterGlobalForm(QStringLiteral("frmDisdetta"), [] { return new TfrmDisdetta; });
  RegisterGlobalForm(QStringLiteral("frmFumi"), [] { return new TfrmFumi; });
  RegisterGlobalForm(QStringLiteral("frmPrelazione"), [] { return new TfrmPrelazione; });
  for (const LetterKind& kind : LetterKinds())
    RegisterPageCaption(QString::fromLatin1(kind.page), QString::fromLatin1(kLettersCaption));
}

}  // namespace domarel
