#pragma once
// The contract pages built so far, each declared by its spec, and the
// registration of the contract menu and pages as global forms.

#include "ContractPage.h"

namespace domarel {

const ContractPageSpec& AbitativoPageSpec();
const ContractPageSpec& ConcordatoPageSpec();
const ContractPageSpec& CedolarePageSpec();
const ContractPageSpec& TransitorioPageSpec();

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

// The contract menu and the contract pages; the kinds still to come keep the
// pending page under the contracts caption.
void RegisterContractForms();

}  // namespace domarel
