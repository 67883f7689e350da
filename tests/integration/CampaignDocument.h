#pragma once

#include <QString>

// Campaign documents for the sending tests: groups "G<g>" (sender "Sender <g>",
// "sender<g>@example.org") of recipients "R<g>-<r>", and letters with the subject
// "<marker> {RECIPIENTNAME} L<l>" and the plain-text body "Dear {RECIPIENTNAME} of {GROUPNAME},
// letter <l>.", so that each message read back tells whom and which letter it was for.
namespace CampaignDocument {

// Every recipient gets address, or "r<g>-<r>@example.test" when it is empty; statuses ("S", "F",
// "U", one per recipient in order) are given to the first recipients. Fails the test when the
// document cannot be saved.
void write(const QString& path, int groups, int recipients, int letters, const QString& address, const QString& marker,
           const QString& statuses = {});

// The recipients' statuses in order, as stored; with the journal beside the document applied
// when withJournal (what the next run will see). "?" when the document cannot be read.
QString statuses(const QString& path, bool withJournal);

} // namespace CampaignDocument
