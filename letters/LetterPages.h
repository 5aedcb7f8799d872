#pragma once
// The letter pages, each declared by its spec, and the registration of the
// letters menu and pages as global forms.

#include "LetterPage.h"

namespace domarel {

// Thin page classes: the LetterSpec makes the page (no signals of their own).

// The spec of a letter token; null for a token without a page yet.
const LetterSpec* FindLetterSpec(const QString& token);

#define DOMAREL_LETTER_PAGE(Class, token)                                                        \
  class T##Class : public LetterPage {                                                           \
   public:                                                                                       \
    T##Class() : LetterPage(QStringLiteral(#Class), *FindLetterSpec(QStringLiteral(token))) {} \
  };

DOMAREL_LETTER_PAGE(frmCedolare, "cedolare")
DOMAREL_LETTER_PAGE(frmPattuito, "pattuito")
DOMAREL_LETTER_PAGE(frmIstat, "istat")
DOMAREL_LETTER_PAGE(frmRiparazioni, "riparazioni")
DOMAREL_LETTER_PAGE(frmVisita, "visita")
DOMAREL_LETTER_PAGE(frmSfratto, "sfratto")
DOMAREL_LETTER_PAGE(frmAbitativo, "abitativo")
DOMAREL_LETTER_PAGE(frmNonAbitativo, "nonabitativo")
DOMAREL_LETTER_PAGE(frmDiniego, "diniego")
DOMAREL_LETTER_PAGE(frmDisdetta, "disdetta")
DOMAREL_LETTER_PAGE(frmFumi, "fumi")
DOMAREL_LETTER_PAGE(frmPrelazione, "prelazione")
DOMAREL_LETTER_PAGE(frmLocazione, "locazione")
DOMAREL_LETTER_PAGE(frmDifetti, "difetti")
DOMAREL_LETTER_PAGE(frmNonLocazione, "nonlocazione")
DOMAREL_LETTER_PAGE(frmEsposto, "esposto")
DOMAREL_LETTER_PAGE(frmCertificato, "certificato")

#undef DOMAREL_LETTER_PAGE

// The letters menu and the letter pages.
void RegisterLetterForms();

}  // namespace domarel
