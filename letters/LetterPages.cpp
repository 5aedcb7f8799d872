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

// The office addressee block under its caption, then the place and the date.
std::vector<LetterField> Office(const char* caption, std::vector<LetterField> body) {
  std::vector<LetterField> fields = Sender();
  const LetterField addressee[] = {
      {"txtDestinatario", caption, B::Addressee, 50},
      {"txtViaDest", "Via e numero civico:", B::Addressee, 50},
      {"txtCapDest", "CAP:", B::Addressee, 10},
      {"txtComuneDest", "Comune:", B::Addressee, 30},
      {"txtProvDest", "Prov.", B::Addressee, 2, I::Province},
  };
  fields.insert(fields.end(), std::begin(addressee), std::end(addressee));
  for (const LetterField& f : Place()) fields.push_back(f);
  fields.insert(fields.end(), body.begin(), body.end());
  return fields;
}

LetterField Own(const char* control, int limit = 0, Qt::Alignment align = Qt::AlignLeft, const char* preset = "") {
  return {control, "", B::Text, limit, I::Edit, align, preset};
}

LetterField Province(const char* control) { return {control, "", B::Text, 2, I::Province}; }
LetterField TaxCode(const char* control, bool onRelease = false) {
  return {control, "", B::Text, 16, I::Edit, Qt::AlignLeft, "", {}, !onRelease, onRelease};
}
LetterField Uses() {
  return {"txtUtilizzo", "", B::Text, 0, I::List, Qt::AlignLeft, "",
          {"Abitativo", "Attività commerciale", "Autorimessa", "Cantina", "Deposito", "Laboratorio", "Magazzino",
           "Negozio", "Non abitativo", "Posto auto", "Posto letto", "Soffitta", "Turistico", "Ufficio"}};
}

// The landlord as declarant: name, birth, tax code and residence.
std::vector<LetterField> Declarant() {
  return {Own("txtNomeLoc01"),   Own("txtLuogoNascLoc01"), Own("txtDataNascLoc01", 0, kCentre),
          TaxCode("txtCodFiscLoc01"), Own("txtComuneLoc01"), Province("txtProvLoc01"),
          Own("txtCapLocatore01"), Own("txtViaLoc01")};
}

std::vector<LetterField> Join(std::initializer_list<std::vector<LetterField>> parts) {
  std::vector<LetterField> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The unit: use, town, province, postcode, address, staircase, flat, floor.
std::vector<LetterField> Unit() {
  return {Uses(), Own("txtComune01"), Province("txtProv01"), Own("txtCap01"), Own("txtIndirizzo01"),
          Own("txtScala01"), Own("txtInterno01"), Own("txtPiano01")};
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
      {"locazione",
       Office("Destinatario:",
              Join({Declarant(),
                    {Own("txtGiornoInizio", 0, kCentre), Uses(), Own("txtComune01"), Province("txtProv01"),
                     Own("txtCap01"), Own("txtScala01"), Own("txtInterno01"), Own("txtPiano01"),
                     Own("txtIndirizzo01"), Own("txtVani"), Own("txtConduttore01"), Own("txtComuneCon01"),
                     Own("txtDataNascCon01", 0, kCentre), TaxCode("txtCodFiscCon01", true), Own("txtComuneRes"),
                     Province("txtProvRes"), Own("txtCapCon01"), Own("txtViaRes"), Own("txtDocCon01"),
                     Own("txtDataConsegna", 0, kCentre)}})),
       "Destinatario:", true},
      {"difetti",
       Office("Titolare impresa costruttrice:",
              Join({Declarant(), Unit(),
                    {Own("txtVani"), Own("txtDataConsegna", 0, kCentre), Own("txtVizi"),
                     Own("txtNumGiorni", 0, kCentre)}})),
       "Spettabile:"},
      {"nonlocazione",
       Office("Destinatario:",
              Join({Declarant(), Unit(),
                    {Own("txtGiornoInizio", 0, kCentre), Own("txtUfficioTer"), Own("txtDataReg", 0, kCentre),
                     Own("txtDataStipula", 0, kCentre), Own("txtConduttore01"), Own("txtComuneCon01"),
                     Own("txtDataNascCon01", 0, kCentre), TaxCode("txtCodFiscCon01"), Own("txtDocCon01"),
                     Own("txtCodContratto")}})),
       "Destinatario:"},
      {"esposto",
       Office("Al Sig. Sindaco del Comune di",
              Join({Declarant(), Unit(),
                    {{"txtArea", "", B::Text, 0, I::List, Qt::AlignLeft, "", {"antistante", "confinante con"}},
                     Own("txtMotivi")}})),
       "Al Sig. Sindaco del Comune di"},
      {"certificato",
       Office("Al Sig. Sindaco del Comune di",
              Join({Declarant(),
                    {Own("txtIndirizzo01"), Own("txtProgetto"), Own("txtConcessione"),
                     Own("txtDataConcessione", 0, kCentre)}})),
       "Al Sig. Sindaco del Comune di"},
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
  RegisterGlobalForm(QStringLiteral("frmLocazione"), [] { return new TfrmLocazione; });
  RegisterGlobalForm(QStringLiteral("frmDifetti"), [] { return new TfrmDifetti; });
  RegisterGlobalForm(QStringLiteral("frmNonLocazione"), [] { return new TfrmNonLocazione; });
  RegisterGlobalForm(QStringLiteral("frmEsposto"), [] { return new TfrmEsposto; });
  RegisterGlobalForm(QStringLiteral("frmCertificato"), [] { return new TfrmCertificato; });
  for (const LetterKind& kind : LetterKinds())
    RegisterPageCaption(QString::fromLatin1(kind.page), QString::fromLatin1(kLettersCaption));
}

}  // namespace domarel
