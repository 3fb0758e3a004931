#include "app/startup.h"

#include "shell/frmavvio.h"
#include "shell/frmcambiapassword.h"
#include "shell/frmguida.h"
#include "shell/frmpassword.h"
#include "shell/frmsplash.h"
#include "validators/frmcarta.h"
#include "validators/frmcodfisc.h"
#include "validators/frmiban.h"
#include "validators/frmpartitaiva.h"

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
    // 10 TfrmAnagrafica      (customer card; registers shell::Area::Customers)
    // 11 TfrmAllegaCartella
    // 12 TfrmCartella
    // 13 TfrmTrovaClienti
    // 14 TfrmDaRinnovare
    // 15 TfrmExpClienti
    // 16 TfrmMagazzino       (item card; registers shell::Area::Warehouse)
    // 17 TfrmTrovaMagazzino
    // 18 TfrmGiacenza
    // 19 TfrmSottoscorta
    // 20 TfrmExpMagazzino
    // 21 TfrmDatiPneumatici
    // 22 TfrmMenuRicevute    (year chooser; registers shell::Area::Receipts)
    // 23 TfrmRicevute
    // 24 TfrmStatistiche
    // 25 TfrmLogo
    // 26 TfrmNumerazione
    // 27 TfrmTrovaRicevute
    // 28 TfrmSospese
    // 29 TfrmExpRicevute
    // 30 TfrmRiepMensile
    // 31 TfrmRiepTrimestrale
    // 32 TfrmRiepAnnuale
    // 33 TfrmAnteprimaRicevuta
    // 34 TfrmPDF_Ricevuta
    // 35 TfrmStampaRicevuta
    // 36 TfrmImportaMagazzino
}

}  // namespace app
