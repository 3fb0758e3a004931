#pragma once
// What the archive benchmarks share: a program folder with an archive of
// many copies of one record, the four timings every archive has (count,
// read one, rewrite one, append one; each opens and closes the archive as a
// handler does), and a dialog host that answers every box at once.

#include "common/archivio.h"
#include "platform/dialogs.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>

namespace bench {

// Writes `numero` copies of `scheda` to `percorso` in one go.
template <class R>
void ScriviArchivio(const QString& percorso, const R& scheda, int numero)
{
    const QByteArray rec = scheda.Encode();
    QByteArray tutto;
    tutto.reserve(qsizetype(rec.size()) * numero);
    for (int i = 0; i < numero; ++i)
        tutto += rec;
    QFile f(percorso);
    if (f.open(QIODevice::WriteOnly))
        f.write(tutto);
}

template <class R>
void Conteggio(benchmark::State& state, const QString& percorso)
{
    for (auto _ : state) {
        common::Archivio<R> a(percorso);
        a.Open();
        benchmark::DoNotOptimize(a.Count());
        a.Close();
    }
}

// Reads records spread over the first `numero` positions.
template <class R>
void LeggiUna(benchmark::State& state, const QString& percorso, int numero)
{
    int pos = 1;
    for (auto _ : state) {
        common::Archivio<R> a(percorso);
        a.Open();
        R s = a.Leggi(pos);
        benchmark::DoNotOptimize(s);
        a.Close();
        pos = (pos - 1 + 7919) % numero + 1;
    }
}

template <class R>
void RiscriviUna(benchmark::State& state, const QString& percorso, int posizione, const R& scheda)
{
    for (auto _ : state) {
        common::Archivio<R> a(percorso);
        a.Open();
        a.Riscrivi(posizione, scheda);
        a.Close();
    }
}

template <class R>
void AggiungiUna(benchmark::State& state, const QString& percorso, const R& scheda)
{
    for (auto _ : state) {
        common::Archivio<R> a(percorso);
        a.Open();
        benchmark::DoNotOptimize(a.Aggiungi(scheda));
        a.Close();
    }
}

// Answers every box at once, as a user who only presses OK (and gives
// one answer to every question).
class HostMuto : public platform::DialogHost {
public:
    explicit HostMuto(bool risposta = false) : m_risposta(risposta) {}
    void Message(platform::MsgKind, const QString&) override {}
    bool Question(const QString&) override { return m_risposta; }
    std::optional<QString> InputBox(const QString&, const QString&, const QString&) override { return std::nullopt; }
    int ShowModal(QDialog&) override { return 0; }
    QString OpenFileName(QWidget*, const QString&, const QString&) override { return QString(); }
    bool PrintDialog(QWidget*, QPrinter&) override { return false; }
    void OpenTarget(const QString&) override {}

private:
    bool m_risposta;
};

}  // namespace bench
