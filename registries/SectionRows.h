#pragma once
// The controls the landlord and tenant cards share with the landlord and
// tenant sections of the property card, each holding the field of its own
// name: what a landlord or tenant record fills in the property card, and
// what a property record fills in the landlord or tenant card.

#include "common/ImportRows.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace domarel {

inline constexpr ImportRow kLandlordSectionRows[] = {
    SameNamedField("txtCognomeLoc01"),    SameNamedField("txtNomeLoc01"),       SameNamedField("txtSessoLoc01"),
    SameNamedField("txtCodFiscLoc01"),    SameNamedField("txtComuneLoc01"),     SameNamedField("txtProvLoc01"),
    SameNamedField("txtDataNascLoc01"),   SameNamedField("txtComuneDom"),       SameNamedField("txtProvDom"),
    SameNamedField("txtViaDom"),          SameNamedField("txtCapLoc01"),        SameNamedField("txtPartitaIvaLoc01"),
    SameNamedField("txtTelCasaLoc01"),    SameNamedField("txtTelUffLoc01"),     SameNamedField("txtTelCelLoc01"),
    SameNamedField("txtFaxLoc01"),        SameNamedField("txtEmailLoc01"),      SameNamedField("txtComproprietari"),
    SameNamedField("txtCognomeRap"),      SameNamedField("txtNomeRap"),         SameNamedField("txtCodFiscRap"),
    SameNamedField("txtCodCarica"),       SameNamedField("txtAgenzia"),         SameNamedField("txtRecapitoAge"),
    SameNamedField("txtContattoAge"),     SameNamedField("txtClausoleAge"),
};

inline constexpr ImportRow kTenantSectionRows[] = {
    SameNamedField("txtCognomeCon01"),    SameNamedField("txtNomeCon01"),       SameNamedField("txtSessoCon01"),
    SameNamedField("txtCodFiscCon01"),    SameNamedField("txtComuneCon01"),     SameNamedField("txtProvCon01"),
    SameNamedField("txtDataNascCon01"),   SameNamedField("txtComuneRes"),       SameNamedField("txtProvRes"),
    SameNamedField("txtViaRes"),          SameNamedField("txtCapCon01"),        SameNamedField("txtRecapitoCon"),
    SameNamedField("txtPartitaIvaCon01"), SameNamedField("txtTelCasaCon01"),    SameNamedField("txtTelUffCon01"),
    SameNamedField("txtTelCelCon01"),     SameNamedField("txtEmailCon01"),      SameNamedField("txtConviventi"),
    SameNamedField("txtCriteri"),         SameNamedField("txtPagamento"),       SameNamedField("txtStatoImm"),
    SameNamedField("txtVisitaImm"),       SameNamedField("txtPattuizioni"),
};

// A section's rows followed by rows of a page's own.
inline std::vector<ImportRow> SectionRowsAnd(std::span<const ImportRow> section, std::initializer_list<ImportRow> more) {
  std::vector<ImportRow> rows(section.begin(), section.end());
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

}  // namespace domarel
