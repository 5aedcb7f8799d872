/*
 * Declares one accessor per contract kind that returns its page spec, and one thin ContractPage
 * subclass per kind whose constructor only hands the base an object name and that spec. Each
 * subclass adds nothing beyond Q_OBJECT, so all layout and behaviour come from ContractPage as
 * driven by the spec, while each class still gets a meta-object of its own. The object name passed
 * is always the class name without its leading T.
 */
#pragma once
// The contract pages built so far, each declared by its spec, and the
// registration of the contract menu and pages as global forms.

#include "ContractPage.h"

namespace domarel {

// The accessors return const references rather than copies, and each constructor below passes one
// straight to the ContractPage base.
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
  // Every subclass follows this shape: an object name equal to the class name without its T, and
  // the spec accessor of the same kind. Pairing a name with another kind's accessor would give
  // that form the other kind's fields.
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

// The ancillary premises (one page spec, three kinds), the consensual
// termination and the handover report.
const ContractPageSpec& CantinaPageSpec();
// Cantina, Deposito and Autorimessa keep separate accessors and separate classes, so each of the
// three forms has its own name and type whatever their specs share.
const ContractPageSpec& DepositoPageSpec();
const ContractPageSpec& AutorimessaPageSpec();
const ContractPageSpec& RisoluzionePageSpec();
const ContractPageSpec& RiconsegnaPageSpec();

class TfrmCon_Cantina : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Cantina() : ContractPage(QStringLiteral("frmCon_Cantina"), CantinaPageSpec()) {}
};

class TfrmCon_Deposito : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Deposito() : ContractPage(QStringLiteral("frmCon_Deposito"), DepositoPageSpec()) {}
};

class TfrmCon_Autorimessa : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Autorimessa() : ContractPage(QStringLiteral("frmCon_Autorimessa"), AutorimessaPageSpec()) {}
};

class TfrmCon_Risoluzione : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Risoluzione() : ContractPage(QStringLiteral("frmCon_Risoluzione"), RisoluzionePageSpec()) {}
};

class TfrmCon_Riconsegna : public ContractPage {
  Q_OBJECT
 public:
  TfrmCon_Riconsegna() : ContractPage(QStringLiteral("frmCon_Riconsegna"), RiconsegnaPageSpec()) {}
};

// The contract menu and the contract pages; the kinds still to come keep the
// pending page under the contracts caption.
void RegisterContractForms();

}  // namespace domarel
