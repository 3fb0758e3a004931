#include "app/startup.h"

#include "customers/aperture_clienti.h"
#include "customers/frmallegacartella.h"
#include "customers/frmanagrafica.h"
#include "customers/frmcartella.h"
#include "customers/frmdarinnovare.h"
#include "customers/frmexpclienti.h"
#include "customers/frmtrovaclienti.h"
#include "output/aperture_ricevute.h"
#include "output/frmanteprimaricevuta.h"
#include "output/frmexpricevute.h"
#include "output/frmpdf_ricevuta.h"
#include "output/frmriepannuale.h"
#include "output/frmriepmensile.h"
#include "output/frmrieptrimestrale.h"
#include "output/frmstamparicevuta.h"
#include "output/frmstatistiche.h"
#include "platform/navigazione.h"
#include "receipts/frmlogo.h"
#include "receipts/frmmenuricevute.h"
#include "receipts/frmnumerazione.h"
#include "receipts/frmricevute.h"
#include "receipts/frmsospese.h"
#include "receipts/frmtrovaricevute.h"
#include "receipts/navigazione.h"
#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmguida.h"
#include "shell/frmpassword.h"
#include "shell/frmsplash.h"
#include "validators/frmcarta.h"
#include "validators/frmcodfisc.h"
#include "validators/frmiban.h"
#include "validators/frmpartitaiva.h"
#include "warehouse/aperture_magazzino.h"
#include "warehouse/frmdatipneumatici.h"
#include "warehouse/frmexpmagazzino.h"
#include "warehouse/frmgiacenza.h"
#include "warehouse/frmimportamagazzino.h"
#include "warehouse/frmmagazzino.h"
#include "warehouse/frmsottoscorta.h"
#include "warehouse/frmtrovamagazzino.h"
#include "shell/workarea.h"

namespace app {

void CreateForms(std::vector<std::unique_ptr<QWidget>>& forms)
{
    auto create = [&forms](auto*& instance, auto* form) {
        instance = form;
        forms.emplace_back(form);
    };

    create(frmPassword, new TfrmPassword());              //  1 login, the main form
    create(frmAvvio, new TfrmAvvio());                    //  2 start menu
    create(frmCambiaPassword, new TfrmCambiaPassword());  //  3 change password
    create(frmCarta, new TfrmCarta());                    //  4 credit card check
    create(frmCodFisc, new TfrmCodFisc());                //  5 fiscal code check
    create(frmGuida, new TfrmGuida());                    //  6 help viewer
    create(frmIban, new TfrmIban());                      //  7 IBAN check
    create(frmPartitaIva, new TfrmPartitaIva());          //  8 VAT number check
    create(frmSplash, new TfrmSplash());                  //  9 credits
    create(frmAnagrafica, new TfrmAnagrafica());          // 10 customer card
    create(frmAllegaCartella, new TfrmAllegaCartella());  // 11 attachments dialog
    create(frmCartella, new TfrmCartella());              // 12 customer folder dialog
    create(frmTrovaClienti, new TfrmTrovaClienti());      // 13 customer search
    create(frmDaRinnovare, new TfrmDaRinnovare());        // 14 instalments due (builds its list now)
    create(frmExpClienti, new TfrmExpClienti());          // 15 customers export
    create(frmMagazzino, new TfrmMagazzino());            // 16 item card
    shell::SetWorkArea(shell::Area::Warehouse, frmMagazzino);
    create(frmTrovaMagazzino, new TfrmTrovaMagazzino());  // 17 item search
    create(frmGiacenza, new TfrmGiacenza());              // 18 stock dialog
    create(frmSottoscorta, new TfrmSottoscorta());        // 19 under-stock list, built silently now
    create(frmExpMagazzino, new TfrmExpMagazzino());      // 20 warehouse export
    create(frmDatiPneumatici, new TfrmDatiPneumatici());  // 21 extra-data dialog
    create(frmMenuRicevute, new TfrmMenuRicevute());      // 22 year chooser
    create(frmRicevute, new TfrmRicevute());              // 23 receipt form
    create(frmStatistiche, new TfrmStatistiche());        // 24 takings chart
    create(frmLogo, new TfrmLogo());                      // 25 logo dialog
    create(frmNumerazione, new TfrmNumerazione());        // 26 numbering dialog
    create(frmTrovaRicevute, new TfrmTrovaRicevute());    // 27 receipt search
    create(frmSospese, new TfrmSospese());                // 28 unpaid receipts
    create(frmExpRicevute, new TfrmExpRicevute());        // 29 receipts export
    create(frmRiepMensile, new TfrmRiepMensile());        // 30 monthly summary
    create(frmRiepTrimestrale, new TfrmRiepTrimestrale());  // 31 quarterly summary
    create(frmRiepAnnuale, new TfrmRiepAnnuale());        // 32 yearly summary
    create(frmAnteprimaRicevuta, new TfrmAnteprimaRicevuta());  // 33 receipt preview
    create(frmPDF_Ricevuta, new TfrmPDF_Ricevuta());            // 34 receipt PDF
    create(frmStampaRicevuta, new TfrmStampaRicevuta());        // 35 receipt print
    create(frmImportaMagazzino, new TfrmImportaMagazzino());    // 36 product picker

    // The work areas the start menu opens, and the way back to it.
    shell::SetWorkArea(shell::Area::Customers, frmAnagrafica);
    shell::SetWorkArea(shell::Area::Receipts, frmMenuRicevute);
    platform::ShowStartMenu = [] { frmAvvio->show(); };
    receipts::ShowStatistiche = output::MostraStatistiche;
    // The output windows the receipt form opens.
    output::RegistraAperture();
    // The customer windows the customer card and the receipt form open.
    customers::RegistraAperture();
    // The warehouse windows the item card opens, and the product picker of
    // the receipt form's import buttons.
    warehouse::RegistraAperture();
}

void DestroyForms(std::vector<std::unique_ptr<QWidget>>& forms)
{
    for (const auto& form : forms)
        form->hide();
    while (!forms.empty())
        forms.pop_back();
}

}  // namespace app
