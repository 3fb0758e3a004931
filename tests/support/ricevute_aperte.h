#pragma once
// The receipt form as the year chooser leaves it for the windows that read
// it: the global instance set and one year's archive named in its hidden
// labels. The global instance is cleared again when the form goes.

#include "receipts/frmricevute.h"
#include "test_folder.h"

#include <QString>
#include <memory>

class RicevuteAperte {
public:
    RicevuteAperte(const TestFolder& folder, const QString& anno) : m_form(std::make_unique<TfrmRicevute>())
    {
        frmRicevute = m_form.get();
        m_form->lblFile->setText(folder.Path(anno + QStringLiteral(".ric")));
        m_form->lblAnno->setText(anno);
    }
    ~RicevuteAperte() { frmRicevute = nullptr; }
    RicevuteAperte(const RicevuteAperte&) = delete;
    RicevuteAperte& operator=(const RicevuteAperte&) = delete;

    TfrmRicevute* get() const { return m_form.get(); }
    TfrmRicevute* operator->() const { return m_form.get(); }

private:
    std::unique_ptr<TfrmRicevute> m_form;
};
