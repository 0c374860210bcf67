// The main window's messages in the interface languages, in the order of the suite's language list
// and its code pages' bytes: English, Danish, Dutch, French, German, Italian, Brazilian Portuguese,
// Portuguese, Spanish, Swedish.
#include <array>
#include <string>
#include <vector>

#include "apps/editor/frm_kesto_editor.h"
#include "win/lang/lang_translator.h"

namespace {

using TMessageWordings = std::array<const char*, 10>;

// In the order of TEditorMessage.
constexpr TMessageWordings MessageWordings[] = {
    // SaveQuestion
    {"File: %s, has changed. Save now?", "Filen %s er \xE6ndret. Gem nu?",
     "Bestand %s is gewijzigd. Nu opslaan?", "Le fichier %s a \xE9t\xE9 modifi\xE9. Enregistrer maintenant ?",
     "Datei: %s wurde ge\xE4ndert. Jetzt speichern?", "Il file %s \xE8 stato modificato. Salvare ora?",
     "O arquivo %s foi alterado. Salvar agora?", "O ficheiro %s foi alterado. Guardar agora?",
     "El archivo %s ha cambiado. \xBFGuardar ahora?", "Filen %s har \xE4ndrats. Spara nu?"},
    // NoPrinter
    {"No printer is installed. Install a printer to print.",
     "Der er ingen printer installeret. Installer en printer for at udskrive.",
     "Er is geen printer ge\xEFnstalleerd. Installeer een printer om af te drukken.",
     "Aucune imprimante n'est install\xE9"
     "e. Installez une imprimante pour imprimer.",
     "Es ist kein Drucker installiert. Installieren Sie einen Drucker, um zu drucken.",
     "Nessuna stampante installata. Installare una stampante per stampare.",
     "Nenhuma impressora est\xE1 instalada. Instale uma impressora para imprimir.",
     "N\xE3o est\xE1 instalada nenhuma impressora. Instale uma impressora para imprimir.",
     "No hay ninguna impresora instalada. Instale una impresora para imprimir.",
     "Ingen skrivare \xE4r installerad. Installera en skrivare f\xF6r att skriva ut."},
    // ZoomRange
    {"Enter a zoom between 10% and 500%.", "Angiv en zoom mellem 10% og 500%.",
     "Geef een zoom tussen 10% en 500% op.", "Entrez un zoom entre 10% et 500%.",
     "Geben Sie einen Zoom zwischen 10% und 500% ein.", "Immettere uno zoom tra 10% e 500%.",
     "Digite um zoom entre 10% e 500%.", "Introduza um zoom entre 10% e 500%.",
     "Escriba un zoom entre 10% y 500%.", "Ange en zoom mellan 10% och 500%."},
    // ReadOnlyFile
    {"This file is Read-Only.", "Denne fil er skrivebeskyttet.", "Dit bestand is alleen-lezen.",
     "Ce fichier est en lecture seule.", "Diese Datei ist schreibgesch\xFCtzt.",
     "Il file \xE8 di sola lettura.", "Este arquivo \xE9 somente leitura.",
     "Este ficheiro \xE9 s\xF3 de leitura.", "Este archivo es de s\xF3lo lectura.",
     "Filen \xE4r skrivskyddad."},
    // ReadOnlyTarget
    {"This file exists and is marked Read-Only.  Please save the file with another file name or to another "
     "location.",
     "Filen findes og er skrivebeskyttet. Gem filen under et andet navn eller et andet sted.",
     "Dit bestand bestaat en is alleen-lezen. Sla het bestand op onder een andere naam of op een andere "
     "locatie.",
     "Ce fichier existe et est en lecture seule. Enregistrez le fichier sous un autre nom ou \xE0 un autre "
     "emplacement.",
     "Diese Datei ist vorhanden und schreibgesch\xFCtzt. Speichern Sie die Datei unter einem anderen Namen "
     "oder an einem anderen Ort.",
     "Il file esiste ed \xE8 di sola lettura. Salvare il file con un altro nome o in un'altra posizione.",
     "Este arquivo existe e \xE9 somente leitura. Salve o arquivo com outro nome ou em outro local.",
     "Este ficheiro existe e \xE9 s\xF3 de leitura. Guarde o ficheiro com outro nome ou noutra "
     "localiza\xE7\xE3o.",
     "Este archivo existe y es de s\xF3lo lectura. Guarde el archivo con otro nombre o en otra ubicaci\xF3n.",
     "Filen finns och \xE4r skrivskyddad. Spara filen med ett annat namn eller p\xE5 en annan plats."},
    // ReplaceQuestion
    {"This file already exists.\r\nDo you want to replace it?",
     "Filen findes allerede.\r\nVil du erstatte den?", "Dit bestand bestaat al.\r\nWilt u het vervangen?",
     "Ce fichier existe d\xE9j\xE0.\r\nVoulez-vous le remplacer ?",
     "Diese Datei ist bereits vorhanden.\r\nM\xF6"
     "chten Sie sie ersetzen?",
     "Il file esiste gi\xE0.\r\nSostituirlo?", "Este arquivo j\xE1 existe.\r\nDeseja substitu\xED-lo?",
     "Este ficheiro j\xE1 existe.\r\nPretende substitu\xED-lo?",
     "Este archivo ya existe.\r\n\xBF"
     "Desea reemplazarlo?",
     "Filen finns redan.\r\nVill du ers\xE4tta den?"},
    // WriteFailed
    {"The file %s could not be written. The document is not saved.",
     "Filen %s kunne ikke skrives. Dokumentet er ikke gemt.",
     "Het bestand %s kon niet worden geschreven. Het document is niet opgeslagen.",
     "Le fichier %s n'a pas pu \xEAtre \xE9"
     "crit. Le document n'est pas enregistr\xE9.",
     "Die Datei %s konnte nicht geschrieben werden. Das Dokument ist nicht gespeichert.",
     "Impossibile scrivere il file %s. Il documento non \xE8 stato salvato.",
     "N\xE3o foi poss\xEDvel gravar o arquivo %s. O documento n\xE3o foi salvo.",
     "N\xE3o foi poss\xEDvel gravar o ficheiro %s. O documento n\xE3o foi guardado.",
     "No se pudo escribir el archivo %s. El documento no se ha guardado.",
     "Filen %s kunde inte skrivas. Dokumentet har inte sparats."},
    // PartRead
    {"Only part of %s could be read. The part read is shown as a new document.",
     "Kun en del af %s kunne l\xE6ses. Den l\xE6ste del vises som et nyt dokument.",
     "Slechts een deel van %s kon worden gelezen. Het gelezen deel wordt als nieuw document getoond.",
     "Seule une partie de %s a pu \xEAtre lue. La partie lue est affich\xE9"
     "e comme un nouveau document.",
     "Nur ein Teil von %s konnte gelesen werden. Der gelesene Teil wird als neues Dokument angezeigt.",
     "Solo una parte di %s \xE8 stata letta. La parte letta viene mostrata come nuovo documento.",
     "S\xF3 foi poss\xEDvel ler parte de %s. A parte lida \xE9 mostrada como um novo documento.",
     "S\xF3 foi poss\xEDvel ler parte de %s. A parte lida \xE9 mostrada como um novo documento.",
     "Solo se pudo leer una parte de %s. La parte le\xED"
     "da se muestra como un documento nuevo.",
     "Endast en del av %s kunde l\xE4sas. Den l\xE4sta delen visas som ett nytt dokument."},
    // ReadFailed
    {"Error opening %s - the file could not be read.",
     "Fejl ved \xE5"
     "bning af %s - filen kunne ikke l\xE6ses.",
     "Fout bij het openen van %s - het bestand kon niet worden gelezen.",
     "Erreur \xE0 l'ouverture de %s - le fichier n'a pas pu \xEAtre lu.",
     "Fehler beim \xD6"
     "ffnen von %s - die Datei konnte nicht gelesen werden.",
     "Errore durante l'apertura di %s - impossibile leggere il file.",
     "Erro ao abrir %s - n\xE3o foi poss\xEDvel ler o arquivo.",
     "Erro ao abrir %s - n\xE3o foi poss\xEDvel ler o ficheiro.",
     "Error al abrir %s - no se pudo leer el archivo.",
     "Fel n\xE4r %s \xF6ppnades - filen kunde inte l\xE4sas."},
    // OpenFailed
    {"Error opening %s - %s",
     "Fejl ved \xE5"
     "bning af %s - %s",
     "Fout bij het openen van %s - %s", "Erreur \xE0 l'ouverture de %s - %s",
     "Fehler beim \xD6"
     "ffnen von %s - %s",
     "Errore durante l'apertura di %s - %s", "Erro ao abrir %s - %s", "Erro ao abrir %s - %s",
     "Error al abrir %s - %s", "Fel n\xE4r %s \xF6ppnades - %s"},
    // NoPage
    {"Please open or select a file to perform this action.",
     "\xC5"
     "bn eller v\xE6lg en fil for at udf\xF8re denne handling.",
     "Open of selecteer een bestand om deze actie uit te voeren.",
     "Ouvrez ou s\xE9lectionnez un fichier pour effectuer cette action.",
     "\xD6"
     "ffnen oder w\xE4hlen Sie eine Datei, um diese Aktion auszuf\xFChren.",
     "Aprire o selezionare un file per eseguire questa azione.",
     "Abra ou selecione um arquivo para executar esta a\xE7\xE3o.",
     "Abra ou selecione um ficheiro para executar esta a\xE7\xE3o.",
     "Abra o seleccione un archivo para realizar esta acci\xF3n.",
     "\xD6ppna eller v\xE4lj en fil f\xF6r att utf\xF6ra den h\xE4r \xE5tg\xE4rden."},
    // PrintFailed
    {"Printing %s failed.", "Udskrivning af %s mislykkedes.", "Het afdrukken van %s is mislukt.",
     "L'impression de %s a \xE9"
     "chou\xE9.",
     "Das Drucken von %s ist fehlgeschlagen.", "Stampa di %s non riuscita.", "Falha ao imprimir %s.",
     "Falha ao imprimir %s.", "Error al imprimir %s.", "Utskriften av %s misslyckades."},
    // MissingFile
    {"File '%s' does not exist\r\rThe file may have been deleted or renamed.",
     "Filen '%s' findes ikke\r\rFilen kan v\xE6re slettet eller omd\xF8"
     "bt.",
     "Bestand '%s' bestaat niet\r\rHet bestand is mogelijk verwijderd of hernoemd.",
     "Le fichier '%s' n'existe pas\r\rIl a peut-\xEAtre \xE9t\xE9 supprim\xE9 ou renomm\xE9.",
     "Die Datei '%s' ist nicht vorhanden\r\rSie wurde m\xF6glicherweise gel\xF6scht oder umbenannt.",
     "Il file '%s' non esiste\r\rPotrebbe essere stato eliminato o rinominato.",
     "O arquivo '%s' n\xE3o existe\r\rEle pode ter sido exclu\xED"
     "do ou renomeado.",
     "O ficheiro '%s' n\xE3o existe\r\rPode ter sido eliminado ou mudado de nome.",
     "El archivo '%s' no existe\r\rEs posible que se haya eliminado o cambiado de nombre.",
     "Filen '%s' finns inte\r\rDen kan ha tagits bort eller bytt namn."},
    // FileGone
    {"The file %s no longer exists; it may have been deleted, moved or renamed. Save the document again.",
     "Filen %s findes ikke l\xE6ngere; den kan v\xE6re slettet, flyttet eller omd\xF8"
     "bt. Gem dokumentet igen.",
     "Het bestand %s bestaat niet meer; het is mogelijk verwijderd, verplaatst of hernoemd. Sla het document "
     "opnieuw op.",
     "Le fichier %s n'existe plus ; il a peut-\xEAtre \xE9t\xE9 supprim\xE9, d\xE9plac\xE9 ou renomm\xE9. "
     "Enregistrez \xE0 nouveau le document.",
     "Die Datei %s ist nicht mehr vorhanden; sie wurde m\xF6glicherweise gel\xF6scht, verschoben oder "
     "umbenannt. Speichern Sie das Dokument erneut.",
     "Il file %s non esiste pi\xF9; potrebbe essere stato eliminato, spostato o rinominato. Salvare di nuovo "
     "il documento.",
     "O arquivo %s n\xE3o existe mais; ele pode ter sido exclu\xED"
     "do, movido ou renomeado. Salve o documento novamente.",
     "O ficheiro %s j\xE1 n\xE3o existe; pode ter sido eliminado, movido ou mudado de nome. Guarde o "
     "documento novamente.",
     "El archivo %s ya no existe; es posible que se haya eliminado, movido o cambiado de nombre. Guarde el "
     "documento de nuevo.",
     "Filen %s finns inte l\xE4ngre; den kan ha tagits bort, flyttats eller bytt namn. Spara dokumentet "
     "igen."},
    // FolderGone
    {"The folder %s no longer exists; it may have been deleted, moved or renamed. Save the document in your "
     "Documents folder or choose another.",
     "Mappen %s findes ikke l\xE6ngere; den kan v\xE6re slettet, flyttet eller omd\xF8"
     "bt. Gem dokumentet i mappen Dokumenter, eller v\xE6lg en anden.",
     "De map %s bestaat niet meer; deze is mogelijk verwijderd, verplaatst of hernoemd. Sla het document op "
     "in de map Documenten of kies een andere.",
     "Le dossier %s n'existe plus ; il a peut-\xEAtre \xE9t\xE9 supprim\xE9, d\xE9plac\xE9 ou renomm\xE9. "
     "Enregistrez le document dans le dossier Documents ou choisissez-en un autre.",
     "Der Ordner %s ist nicht mehr vorhanden; er wurde m\xF6glicherweise gel\xF6scht, verschoben oder "
     "umbenannt. Speichern Sie das Dokument im Ordner Dokumente oder w\xE4hlen Sie einen anderen.",
     "La cartella %s non esiste pi\xF9; potrebbe essere stata eliminata, spostata o rinominata. Salvare il "
     "documento nella cartella Documenti o sceglierne un'altra.",
     "A pasta %s n\xE3o existe mais; ela pode ter sido exclu\xED"
     "da, movida ou renomeada. Salve o documento na pasta Documentos ou escolha outra.",
     "A pasta %s j\xE1 n\xE3o existe; pode ter sido eliminada, movida ou mudado de nome. Guarde o documento "
     "na pasta Documentos ou escolha outra.",
     "La carpeta %s ya no existe; es posible que se haya eliminado, movido o cambiado de nombre. Guarde el "
     "documento en la carpeta Documentos o elija otra.",
     "Mappen %s finns inte l\xE4ngre; den kan ha tagits bort, flyttats eller bytt namn. Spara dokumentet i "
     "mappen Dokument eller v\xE4lj en annan."},
};
static_assert(std::size(MessageWordings) == static_cast<std::size_t>(TEditorMessage::Count));

}  // namespace

void TfrmKestoEditor::TranslateMessages() {
  for (std::size_t message = 0; message < Messages_.size(); ++message) {
    const TMessageWordings& wordings = MessageWordings[message];
    std::string* text = &Messages_[message];
    *text = wordings[0];
    siLangKestoEdit->AddText(this, {wordings.begin(), wordings.end()},
                             [text](const std::string& wording) { *text = wording; });
  }
}

std::string TfrmKestoEditor::MessageText(TEditorMessage message,
                                         std::initializer_list<std::string> names) const {
  std::string text = Messages_[static_cast<std::size_t>(message)];
  // After each name put in, the search goes on behind it: a name may itself hold "%s".
  std::size_t from = 0;
  for (const std::string& name : names) {
    const std::size_t at = text.find("%s", from);
    if (at == std::string::npos) break;
    text.replace(at, 2, name);
    from = at + name.size();
  }
  return text;
}
