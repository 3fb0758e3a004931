#pragma once
// The help topic of the receipts area, shown by the year chooser and by the
// receipt form.

#include <QString>
#include <QStringList>

class QWidget;

namespace receipts {

QString TitoloGuidaRicevute();          // "Emissione ricevute."
QStringList ParagrafiGuidaRicevute();   // the twelve paragraphs, in order
// The paragraphs joined by CR LF CR LF, nothing before the first or after
// the last.
QString TestoGuidaRicevute();

// Shows the topic in a fresh help viewer owned by `owner`, modally, and
// frees it.
void MostraGuidaRicevute(QWidget* owner);

}  // namespace receipts
