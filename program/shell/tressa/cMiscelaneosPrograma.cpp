/*
 * Opens the on-line assistance page in the browser and describes that service in a message box.
 * Both actions take the address from DireccionAsistencia(), so the page opened and the address
 * shown agree. The texts and the address follow Idioma(), and the boxes are shown over Parent,
 * which may stay null.
 */
#include "program/shell/tressa/cMiscelaneosPrograma.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

#include "program/shell/tressa/TextoIdioma.h"

namespace Tressa {

namespace {

// Blocks until the user closes the box. The button's caption is set by hand so that it follows
// `idioma` and not the language Qt is using.
void Mostrar(QWidget* propietario, int32_t idioma, QMessageBox::Icon icono, const QString& texto) {
  QMessageBox caja(icono, Texto(idioma, "Asistencia on-line", "On-line laguntza"), texto,
                   QMessageBox::Ok, propietario);
  caja.setObjectName(QStringLiteral("msgTressa"));
  caja.button(QMessageBox::Ok)->setText(Texto(idioma, "Aceptar", "Ados"));
  caja.exec();
}

}  // namespace

// Language 0 gives the Spanish page and any other value the Basque one, the same rule as Texto().
QUrl cMiscelaneosPrograma::DireccionAsistencia() const {
  return QUrl(Idioma() == 0
                  ? QStringLiteral("https://www.example-hacienda.eus/718/asistencia?idioma=es")
                  : QStringLiteral("https://www.example-hacienda.eus/718/asistencia?idioma=eu"));
}

void cMiscelaneosPrograma::AccesoAyuOnline() const {
  const QUrl direccion = DireccionAsistencia();
  // True means that the address was handed over, not that the page loaded.
  if (QDesktopServices::openUrl(direccion)) return;
  // The address replaces %1 after the language is chosen, so both texts must keep that mark.
  Mostrar(Parent, Idioma(), QMessageBox::Warning,
          Texto(Idioma(), "No se ha podido abrir el navegador. La asistencia on-line está en:\n%1",
                "Ezin izan da nabigatzailea ireki. On-line laguntza hemen dago:\n%1")
              .arg(direccion.toString()));
}

void cMiscelaneosPrograma::MostrarOnlineInfo() const {
  Mostrar(Parent, Idioma(), QMessageBox::Information,
          Texto(Idioma(),
                "El servicio de asistencia on-line resuelve por Internet sus dudas sobre el "
                "modelo 718 y sobre este programa: cómo rellenar la declaración, el formato de "
                "los ficheros de registros y su presentación telemática.\n\n"
                "Para usarlo elija Asistencia on-line en el menú Asistencia on-line; se abrirá "
                "en su navegador la página:\n%1",
                "On-line laguntza zerbitzuak Interneten bidez argitzen ditu 718 ereduari eta "
                "programa honi buruzko zalantzak: aitorpena nola bete, erregistro fitxategien "
                "formatua eta haien aurkezpen telematikoa.\n\n"
                "Erabiltzeko, hautatu On-line laguntza menuko On-line laguntza aukera; "
                "orri hau irekiko da zure nabigatzailean:\n%1")
              .arg(DireccionAsistencia().toString()));
}

}  // namespace Tressa
