/*
 * Builds a complete map from edit names to texts for one F24 card. Both the form tests and the
 * look tests fill from it, so they see the same values. It holds plain data and no logic.
 */
#pragma once
// A filled F24 card as the fill reads it.

#include "f24/F24Form.h"

namespace domarel::f24::testing {

// Builds a fresh value on each call, so a test may change its copy freely. The texts include
// markup characters, accented letters, square brackets and comma decimals, which the PDF tests
// then expect to find drawn inside their boxes.
inline F24CardTexts FilledCard() {
  // Both tax lines carry the same elements text and year. The total is not the sum of the two
  // amounts, and nothing here requires it to be.
  return {
      {QStringLiteral("txtDelegato"), QStringLiteral("Banca Popolare di Sondrio")},
      {QStringLiteral("txtAgenzia"), QStringLiteral("Roma 12")},
      {QStringLiteral("txtProvAg"), QStringLiteral("RM")},
      {QStringLiteral("txtCodFiscCont"), QStringLiteral("RSSMRA70C05H501Z")},
      {QStringLiteral("txtCognomeCont"), QStringLiteral("Rossi <b>&")},
      {QStringLiteral("txtNomeCont"), QStringLiteral("Niccol\u00f2")},
      {QStringLiteral("txtDataNasc"), QStringLiteral("05/03/1970")},
      {QStringLiteral("txtSesso"), QStringLiteral("M")},
      {QStringLiteral("txtComuneNasc"), QStringLiteral("Forl\u00ec")},
      {QStringLiteral("txtProvNasc"), QStringLiteral("FC")},
      {QStringLiteral("txtComuneDom"), QStringLiteral("Roma")},
      {QStringLiteral("txtProvDom"), QStringLiteral("RM")},
      {QStringLiteral("txtViaDom"), QStringLiteral("Via Roma [int. 3]")},
      {QStringLiteral("txtCodFiscCoob"), QStringLiteral("BNCLCU80A01D704X")},
      {QStringLiteral("txtIdentificativo"), QStringLiteral("63")},
      {QStringLiteral("txtTipo01"), QStringLiteral("F")},
      {QStringLiteral("txtElementi01"), QStringLiteral("T24012345678901AB")},
      {QStringLiteral("txtCodice01"), QStringLiteral("1500")},
      {QStringLiteral("txtAnnoRif01"), QStringLiteral("2024")},
      {QStringLiteral("txtImporto01"), QStringLiteral("150,50")},
      {QStringLiteral("txtTipo02"), QStringLiteral("F")},
      {QStringLiteral("txtElementi02"), QStringLiteral("T24012345678901AB")},
      {QStringLiteral("txtCodice02"), QStringLiteral("1505")},
      {QStringLiteral("txtAnnoRif02"), QStringLiteral("2024")},
      {QStringLiteral("txtImporto02"), QStringLiteral("16,00")},
      {QStringLiteral("txtData"), QStringLiteral("16/01/2025")},
      {QStringLiteral("txtTotale"), QStringLiteral("1234567,89")},
  };
}

}  // namespace domarel::f24::testing
