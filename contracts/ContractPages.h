#pragma once
// The contract pages built so far, each declared by its spec, and the
// registration of the contract menu and pages as global forms.

#include "ContractPage.h"

namespace domarel {

const ContractPageSpec& AbitativoPageSpec();
const ContractPageSpec& ConcordatoPageSpec();
const ContractPageSpec& CedolarePageSpec();
const ContractPageSpec& TransitorioPageSpec();
const ContractPageSpec& TuristicoPageSpec();
const ContractPageSpec& ComodatoPageSpec();
const ContractPageSpec& StudentiPageSpec();
const ContractPageSpec& AziendaPageSpec();
const ContractPageSpec& DiversoPageSpec();

class TfrmCon_Abitativo : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Abitativo() : ContractPage(QStringLiteral("frmCon_Abitativo"), AbitativoPageSpec()) {}
};

class TfrmCon_Concordato : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Concordato() : ContractPage(QStringLiteral("frmCon_Concordato"), ConcordatoPageSpec()) {}
};

class TfrmCon_Cedolare : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Cedolare() : ContractPage(QStringLiteral("frmCon_Cedolare"), CedolarePageSpec()) {}
};

class TfrmCon_Transitorio : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Transitorio() : ContractPage(QStringLiteral("frmCon_Transitorio"), TransitorioPageSpec()) {}
};

class TfrmCon_Turistico : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Turistico() : ContractPage(QStringLiteral("frmCon_Turistico"), TuristicoPageSpec()) {}
};

class TfrmCon_Comodato : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Comodato() : ContractPage(QStringLiteral("frmCon_Comodato"), ComodatoPageSpec()) {}
};

class TfrmCon_Studenti : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Studenti() : ContractPage(QStringLiteral("frmCon_Studenti"), StudentiPageSpec()) {}
};

class TfrmCon_Azienda : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Azienda() : ContractPage(QStringLiteral("frmCon_Azienda"), AziendaPageSpec()) {}
};

class TfrmCon_Diverso : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Diverso() : ContractPage(QStringLiteral("frmCon_Diverso"), DiversoPageSpec()) {}
};

// The contract menu and the contract pages; the kinds still to come keep the
// pending page under the contracts caption.
void RegisterContractForms();

}  // namespace domarel
