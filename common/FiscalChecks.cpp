/*
 * Validates the check characters of Italian tax codes, VAT numbers, card numbers and IBANs, and
 * maps VAT office codes to names. The predicates do the arithmetic on an already normalised
 * string. The Check functions upper-case or trim the user's entry, test its length first and then
 * its check character, and wrap the result in a verdict. A length error never sets closes and
 * always sets focusEntry. A wrong check character sets closes. Nothing is shared between calls.
 */
#include "FiscalChecks.h"

#include "Text.h"

namespace domarel {

// Codes 001-102 follow the provinces as they were numbered when the offices
// were set up; 120 and 121 are second codes of Bologna 2 and Napoli 2.
const std::array<VatOffice, 104> VatOfficeTable = {{
    {u"001", u"Torino"},          {u"002", u"Vercelli"},          {u"003", u"Novara"},
    {u"004", u"Cuneo"},           {u"005", u"Asti"},              {u"006", u"Alessandria"},
    {u"007", u"Aosta"},           {u"008", u"Imperia"},           {u"009", u"Savona"},
    {u"010", u"Genova 1"},        {u"011", u"La Spezia"},         {u"012", u"Varese"},
    {u"013", u"Como"},            {u"014", u"Sondrio"},           {u"015", u"Milano 1"},
    {u"016", u"Bergamo"},         {u"017", u"Brescia 1"},         {u"018", u"Pavia"},
    {u"019", u"Cremona"},         {u"020", u"Mantova"},           {u"021", u"Bolzano"},
    {u"022", u"Trento"},          {u"023", u"Verona"},            {u"024", u"Vicenza"},
    {u"025", u"Belluno"},         {u"026", u"Treviso"},           {u"027", u"Venezia"},
    {u"028", u"Padova"},          {u"029", u"Rovigo"},            {u"030", u"Udine"},
    {u"031", u"Gorizia"},         {u"032", u"Trieste"},           {u"033", u"Piacenza"},
    {u"034", u"Parma"},           {u"035", u"Reggio Emilia"},     {u"036", u"Modena"},
    {u"037", u"Bologna 1"},       {u"038", u"Ferrara"},           {u"039", u"Ravenna"},
    {u"040", u"Forl\u00ec"},      {u"041", u"Pesaro"},            {u"042", u"Ancona"},
    {u"043", u"Macerata"},        {u"044", u"Ascoli Piceno"},     {u"045", u"Massa Carrara"},
    {u"046", u"Lucca"},           {u"047", u"Pistoia"},           {u"048", u"Firenze 1"},
    {u"049", u"Livorno"},         {u"050", u"Pisa"},              {u"051", u"Arezzo"},
    {u"052", u"Siena"},           {u"053", u"Grosseto"},          {u"054", u"Perugia"},
    {u"055", u"Terni"},           {u"056", u"Viterbo"},           {u"057", u"Rieti"},
    {u"058", u"Roma 1"},          {u"059", u"Latina"},            {u"060", u"Frosinone"},
    {u"061", u"Caserta"},         {u"062", u"Benevento"},         {u"063", u"Napoli 1"},
    {u"064", u"Avellino"},        {u"065", u"Salerno"},           {u"066", u"Aquila"},
    {u"067", u"Teramo"},          {u"068", u"Pescara"},           {u"069", u"Chieti"},
    {u"070", u"Campobasso"},      {u"071", u"Foggia"},            {u"072", u"Bari"},
    {u"073", u"Taranto"},         {u"074", u"Brindisi"},          {u"075", u"Lecce"},
    {u"076", u"Potenza"},         {u"077", u"Matera"},            {u"078", u"Cosenza"},
    {u"079", u"Catanzaro"},       {u"080", u"Reggio Calabria"},   {u"081", u"Trapani"},
    {u"082", u"Palermo"},         {u"083", u"Messina"},           {u"084", u"Agrigento"},
    {u"085", u"Caltanissetta"},   {u"086", u"Enna"},              {u"087", u"Catania"},
    {u"088", u"Ragusa"},          {u"089", u"Siracusa"},          {u"090", u"Sassari"},
    {u"091", u"Nuoro"},           {u"092", u"Cagliari"},          {u"093", u"Pordenone"},
    {u"094", u"Isernia"},         {u"095", u"Oristano"},          {u"096", u"Monza (Milano 2)"},
    {u"097", u"Prato (Firenze 2)"}, {u"098", u"Brescia 2"},       {u"099", u"Chiavari (Genova 2)"},
    {u"100", u"Roma 2"},          {u"101", u"Bologna 2"},         {u"102", u"Napoli 2"},
    {u"120", u"Bologna 2"},       {u"121", u"Napoli 2"},
}};

namespace {

// Values of "0".."Z" in the check-letter sum of a tax code. The seven codes
// between "9" and "A" (":" to "@") are never looked up: a code holding them is
// invalid.
constexpr int kFirstCode = u'0';
constexpr int kLastCode = u'Z';
// Value of a character at an odd position. A digit counts the same as the letter at its place in
// the alphabet, so '0' and 'A' both give 1, and '9' and 'J' both give 21.
constexpr std::array<int, kLastCode - kFirstCode + 1> kOddValue = {
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21,                                   // 0-9
    0,  0,  0,  0,  0,  0,  0,                                                // : ; < = > ? @
    1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18, 20, 11, 3,  6,  8,  // A-R
    12, 14, 16, 10, 22, 25, 24, 23};                                          // S-Z
// Value at an even position: a digit counts its own value, and a letter counts its place from A,
// so 'A' gives 0 and 'Z' gives 25.
constexpr std::array<int, kLastCode - kFirstCode + 1> kEvenValue = {
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,                                    // 0-9
    0,  0,  0,  0,  0,  0,  0,                                                // : ; < = > ? @
    0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,  // A-R
    18, 19, 20, 21, 22, 23, 24, 25};                                          // S-Z

// An information verdict always sets closes and never returns focus to the entry; a warning takes
// both flags from its caller.
CheckVerdict Info(const QString& text) { return {VerdictKind::Information, text, true, false}; }
CheckVerdict Warn(const QString& text, bool closes, bool focusEntry) {
  return {VerdictKind::Warning, text, closes, focusEntry};
}

// An empty name means the family is unnamed; only family 1 needs the first two characters to pick
// a name.
QString CardName(int family, const QString& firstTwo) {
  switch (family) {
    case 1:
      for (const char16_t* p : {u"30", u"36", u"38"})
        if (firstTwo == QStringView(p)) return QStringLiteral("Diner's Club / Carte Blanche");
      for (const char16_t* p : {u"34", u"37"})
        if (firstTwo == QStringView(p)) return QStringLiteral("American Express");
      for (const char16_t* p : {u"31", u"33", u"35"})
        if (firstTwo == QStringView(p)) return QStringLiteral("JCB");
      return QString();
    case 2: return QStringLiteral("Visa");
    case 3: return QStringLiteral("MasterCard");
    case 4: return QStringLiteral("Discover");
    default: return QString();
  }
}

}  // namespace

// Sums a table value for each of the first 15 characters and expects the 16th to be that sum mod
// 26 counted from 'A'. A sum of 27 gives 1, so 'B'. Lower-case letters lie past 'Z' and fail, so
// callers upper-case first.
bool IsValidCodiceFiscale(const QString& code) {
  if (code.size() != 16) return false;
  int sum = 0;
  for (qsizetype i = 0; i < 15; ++i) {
    const int c = code.at(i).unicode();
    if (c < kFirstCode || c > kLastCode || (c > u'9' && c < u'A')) return false;
    // Index 0 is position 1, an odd position.
    sum += (i % 2 == 0 ? kOddValue : kEvenValue)[c - kFirstCode];
  }
  return code.at(15).unicode() == u'A' + sum % 26;
}

// Odd positions add their digit. Even positions are doubled and the two digits of the result
// added, so 7 gives 14 and then 1 + 4 = 5. The eleventh digit must round the sum up to a multiple
// of 10: a sum of 23 needs 7, and a sum of 30 needs 0 through the outer % 10.
bool IsValidPartitaIva(const QString& vat) {
  if (vat.size() != 11 || !IsAllDigits(vat)) return false;
  int sum = 0;
  for (qsizetype i = 0; i < 10; ++i) {
    const int d = vat.at(i).unicode() - u'0';
    if (i % 2 == 0) {
      sum += d;
    } else {
      const int twice = 2 * d;
      sum += twice / 10 + twice % 10;
    }
  }
  return vat.at(10).unicode() - u'0' == (10 - sum % 10) % 10;
}

// Linear search in which an unknown code gives an empty name; codes 120 and 121 give the same
// names as 101 and 102.
QString VatOfficeName(const QString& officeCode) {
  for (const VatOffice& office : VatOfficeTable)
    if (officeCode == QStringView(office.code)) return QString::fromUtf16(office.name);
  return QString();
}

// Keeps the digits of the first 20 raw characters, so spaces count towards the 20, then runs the
// Luhn check. A valid number gives its first digit minus 2, and an invalid or digitless one gives
// 0. For "4242" the loop adds 8, 2 and 8, making 18; the check digit (10 - 8) % 10 = 2 matches, so
// the result is 4 - 2 = 2, Visa.
int CardFamily(const QString& number) {
  QString digits;
  for (const QChar ch : number.left(20))
    if (ch.unicode() >= u'0' && ch.unicode() <= u'9') digits += ch;
  if (digits.isEmpty()) return 0;

  int sum = 0;
  bool twice = true;  // the digit just left of the last one is doubled
  for (qsizetype i = digits.size() - 2; i >= 0; --i, twice = !twice) {
    int d = digits.at(i).unicode() - u'0';
    if (twice) {
      d *= 2;
      // Subtracting 9 adds the two digits of the doubled value: 16 - 9 = 7 = 1 + 6.
      if (d > 9) d -= 9;
    }
    sum += d;
  }
  const int last = digits.back().unicode() - u'0';
  // With a single digit nothing is summed, so only a lone 0 passes, giving -2, which CardName
  // leaves unnamed.
  if (last != (10 - sum % 10) % 10) return 0;
  return digits.front().unicode() - u'0' - 2;
}

// A to Z become 10 to 35, so "IT" becomes "1829". Any other character is kept, and IsAllDigits in
// IbanMod97 then rejects it.
QString IbanLettersToDigits(const QString& text) {
  QString out;
  out.reserve(text.size() * 2);
  for (const QChar ch : text) {
    const char16_t c = ch.unicode();
    if (c >= u'A' && c <= u'Z')
      out += QString::number(c - u'A' + 10);
    else
      out += ch;
  }
  return out;
}

// Drops the first "IBAN" found, moves the first four characters to the end and converts the
// letters. The digits are then reduced 9 at a time: each piece is the last remainder of at most
// two digits plus fresh digits up to 9, which fits a long long. A non-digit gives 0, and so does
// empty text, because the loop never runs.
int IbanMod97(const QString& text) {
  QString iban = UpperAscii(text);
  const qsizetype prefix = iban.indexOf(QStringLiteral("IBAN"));
  if (prefix >= 0) iban.remove(prefix, 4);
  iban = IbanLettersToDigits(iban.mid(4) + iban.left(4));

  QString remainder;
  qsizetype pos = 0;
  while (pos < iban.size()) {
    const qsizetype take = 9 - remainder.size();
    const QString piece = remainder + iban.mid(pos, take);
    pos += take;
    if (!IsAllDigits(piece)) return 0;  // piece is never empty here
    remainder = QString::number(piece.toLongLong() % 97);
  }
  return remainder.toInt();
}

bool IsValidIban(const QString& text) {
  QString compact = text;
  compact.remove(u' ');
  return IbanMod97(compact) == 1;
}

CheckVerdict CheckCodiceFiscale(const QString& entry) {
  const QString code = UpperAscii(entry);
  if (code.size() != 16) return Warn(msg::kTaxCodeLength, false, true);
  return IsValidCodiceFiscale(code) ? Info(msg::kTaxCodeValid) : Warn(msg::kTaxCodeWrong, true, false);
}

CheckVerdict CheckPartitaIva(const QString& entry) {
  const QString vat = UpperAscii(entry);
  if (vat.size() != 11) return Warn(msg::kVatLength, false, true);
  if (!IsValidPartitaIva(vat)) return Warn(msg::kVatWrong, true, false);
  // An office code missing from the table leaves the message as the prefix followed by a period.
  return Info(msg::kVatValidPrefix + VatOfficeName(MidStr(vat, 8, 3)) + u'.');
}

CheckVerdict CheckCartaDiCredito(const QString& entry) {
  const QString trimmed = Trim(entry);
  if (trimmed.isEmpty()) return Warn(msg::kCardEmpty, false, true);

  // CardFamily takes the untrimmed entry because it drops non-digits itself, while CardName looks
  // at the trimmed text's first two characters.
  const int family = CardFamily(entry);
  if (family == 0) return Warn(msg::kCardWrong, true, true);
  // A family-1 number of none of the listed prefixes ("32", "39") has no name
  // and is reported as wrong, like any other unnamed family.
  const QString name = CardName(family, LeftStr(trimmed, 2));
  if (name.isEmpty()) return Warn(msg::kCardWrong, true, false);
  return Info(QStringLiteral("Il numero di carta di credito ") + trimmed + QStringLiteral(" risulta valido.\r\n\r\n") +
              QStringLiteral("La carta di credito \u00e8 del tipo ") + name + u'.');
}

CheckVerdict CheckIban(const QString& entry) {
  const QString iban = Trim(entry);
  // Length is counted after trimming but before IsValidIban removes inner spaces, so a spaced
  // entry fails here.
  if (iban.size() != 27) return Warn(msg::kIbanLength, false, true);
  return IsValidIban(iban) ? Info(msg::kIbanValid) : Warn(msg::kIbanWrong, true, false);
}

// Only a non-empty all-digit entry goes to the VAT number dialog; an empty entry goes to the tax
// code one.
TaxCodeDialog RouteTaxCodeButton(const QString& field) {
  const QString code = Trim(field);
  return !code.isEmpty() && IsAllDigits(code) ? TaxCodeDialog::PartitaIva : TaxCodeDialog::CodiceFiscale;
}

}  // namespace domarel
