/*
 * Gives the record card's print, preview and PDF click handlers empty bodies, so each click does
 * nothing.
 */
#include "RecordCard.h"

namespace domarel {

void RecordCard::cmdStampaClick() {}
void RecordCard::cmdAnteprimaClick() {}
void RecordCard::cmdPDFClick() {}

}  // namespace domarel
