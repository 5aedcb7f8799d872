/*
 * Derives the notice lists from the receipt ones: a line format that shows one notice per line,
 * the search, unpaid and period summary forms, and the yearly statistics chart. Each is held in a
 * function-local static built on first use. The search criteria are the receipts' criteria with
 * the receipt-number field swapped for the notice number. RegisterNoticeLists hands the lists
 * config to RegisterPaymentLists and registers the statistics page under the section's statistics
 * name.
 */
#include "Notices.h"

#include "common/RecordLayouts.h"
#include "receipts/PaymentLists.h"
#include "receipts/StatisticsPage.h"

#include <cstring>

namespace domarel {

// Shared by NoticeListLine and by the lists config, which refers to it through a function pointer
// rather than holding a copy.
const ListLineFormat& NoticeLineFormat() {
  static const ListLineFormat format = PaymentLineFormat(
      {&PaymentNoticeRecord(), "Avv. n. ", "NumAvv", "TotAvviso", 22, 28, 34, "  Scad. ", "ScadeRata", 10});
  return format;
}

QString NoticeListLine(const Record& notice) { return NoticeLineFormat().build(notice); }

namespace {

// The search criteria of the receipts with the notice number in place of the
// receipt number.
std::array<PickerCriterion, 10> NoticeCriteria() {
  // Takes a copy of the receipts' ten criteria. The loop rewrites the entry edited through
  // txtNumRic, keeping its frame and following link, and redirects any link that pointed to
  // txtNumRic. For example, if criterion A had next set to txtNumRic, it now points to txtNumAvv,
  // so the chain still reaches the swapped entry. The null check keeps strcmp away from criteria
  // that have no next.
  std::array<PickerCriterion, 10> criteria = ReceiptListsConfig().criteria;
  for (PickerCriterion& c : criteria) {
    if (std::strcmp(c.edit, "txtNumRic") == 0) c = {"txtNumAvv", "AVVISO DI PAGAMENTO N.", c.frame, "NumAvv", c.next};
    if (c.next && std::strcmp(c.next, "txtNumRic") == 0) c.next = "txtNumAvv";
  }
  return criteria;
}

}  // namespace

const PaymentListsConfig& NoticeListsConfig() {
  static const PaymentListsConfig config{
      "frmAvvisi",
      &PaymentNoticeRecord(),
      "Data",
      "TotAvviso",
      "Saldata",
      &NoticeLineFormat,
      &ShowPaymentNoticeRecord,
      "avvisi",
      "frmTrovaAvvisi",
      " Trova avvisi di pagamento in archivio",
      "Riepilogo avvisi di pagamento emessi",
      NoticeCriteria(),
      "frmSospeseAvv",
      " Riepilogo avvisi di pagamento non saldati",
      "Riepilogo avvisi di pagamento non saldati",
      {"frmRiepAnnualeAvv", " Domarel 4.0 - Riepilogo annuale avvisi di pagamento emessi", Period::Kind::Year,
       "Avvisi di pagamento emessi nell'anno solare.", "Avvisi di pagamento emessi nell'anno "},
      {"frmRiepMensileAvv", " Domarel 4.0 - Riepilogo mensile avvisi di pagamento emessi", Period::Kind::Month,
       "Avvisi di pagamento emessi nel mese.", "Avvisi di pagamento emessi nel mese di "},
      {"frmRiepTrimestraleAvv", " Domarel 4.0 - Riepilogo trimestrale avvisi di pagamento emessi",
       Period::Kind::Quarter, "Avvisi di pagamento emessi nel trimestre.", "Avvisi di pagamento emessi nel trimestre di "},
      "Il presente riepilogo contiene %1 avvisi di pagamento.",
      "Attenzione: %1 avvisi di pagamento con data o totale illeggibile non sono compresi nel riepilogo.",
  };
  return config;
}

const StatisticsConfig& NoticeStatisticsConfig() {
  static const StatisticsConfig config{
      NoticesSection(),
      &PaymentNoticeRecord(),
      "Data",
      "TotAvviso",
      "Rappresentazione grafica degli avvisi emessi nell'anno ",
      "Rappresentazione grafica degli avvisi emessi nell'anno solare.",
      "Il presente grafico statistico mostra gli incassi relativi a ciascun mese dell'anno in base agli avvisi di "
      "pagamento emessi.",
      "Attenzione: %1 avvisi di pagamento con data o totale illeggibile non sono compresi nel grafico.",
  };
  return config;
}

void RegisterNoticeLists() {
  RegisterPaymentLists(NoticeListsConfig());
  RegisterGlobalForm(QString::fromLatin1(NoticesSection().statsPage),
                     [] { return new StatisticsPage(NoticeStatisticsConfig()); });
}

}  // namespace domarel
