// Two copies of the program on one database: this one shows a return, a
// record or a declarant that the other copy deletes (here, through a
// connection of its own), and the user acts on it. Each window tells which
// one is gone in the interface language, stores nothing, and leaves the user
// in a sound place with the lists as they are now; never the error window.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableView>

#include <functional>
#include <tuple>

#include "library/data/Registro.h"
#include "library/store/cDeclarado.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "tests/library/store/DeclaradoPrueba.h"
#include "tests/program/recorrido/RecorridoPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/TecleoRegistros.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;
namespace Tecleo = Prueba::Tecleo;

// "The return (declarant, record) no longer exists in database %1: another
// copy of the program deleted it." and "Nothing was saved."
constexpr int kDeclaracion = 850;
constexpr int kDeclarante = 851;
constexpr int kDeclarado = 852;
constexpr int kNadaGuardado = 853;

// Declared ahead because Caso holds functions that take the fixture, while the fixture takes Caso
// as part of its parameter.
class EliminadoPorOtraCopia;

// A scenario kept as data. The test body runs hacer, makes the checks common to all scenarios on
// message, window and database, and then calls comprobar for what is particular to this one.
struct Caso {
  // Becomes the first half of the test's name, so it may hold only letters, digits and underscores
  // and must be unique in kCasos.
  const char* nombre;
  // Goes where the user is, has the other copy delete, and acts.
  std::function<void(EliminadoPorOtraCopia&)> hacer;
  // The message of the last box: what is gone, and whether it says that
  // nothing was saved. Boxes answered before it (questions) are not looked at.
  int eliminado;
  // True for the cases that save, copy, create or import; false for those that open, list, print
  // or delete.
  bool guardaba;
  // The working window the user is left in; empty for the main window alone.
  const char* ventana;
  // What that window shows now.
  std::function<void(EliminadoPorOtraCopia&)> comprobar;
};

// Found by GoogleTest through the argument's namespace; without it a failure would print the bytes
// of the structure instead of a name.
void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

// An interface language: codigo is what the program is opened with, and base is what the program
// must then report in BaseIdioma.
struct Idioma {
  friend void PrintTo(const Idioma& idioma, std::ostream* os) { *os << idioma.nombre; }

  const char* nombre;
  const char* codigo;  // stored language
  // Added to a text's number to reach it in this language: 851 stays 851 with base 0 and becomes
  // 10851 with base 10000.
  int32_t base;
};

// Holds the data the scenarios start from and the steps they share. The scenarios are lambdas
// outside the class, so the using declarations open to them the protected members they call. A
// scenario leaves its traces in mensajes_, filasTrasEliminar and fichero, which the test body
// reads afterwards.
class EliminadoPorOtraCopia : public RecorridoPrueba,
                              public ::testing::WithParamInterface<std::tuple<Caso, Idioma>> {
 public:
  using PrincipalPrueba::Activa;
  using PrincipalPrueba::bases_;
  using PrincipalPrueba::Elemento;
  using PrincipalPrueba::NombreActiva;
  using PrincipalPrueba::Procesar;
  using RecorridoPrueba::Escribir;
  using RecorridoPrueba::explorador_;
  using RecorridoPrueba::Pulsar;

  // Declarant A with two returns of 2014, January holding a record of each
  // book and February none, and declarant B, the newest.
  void SetUp() override {
    // The rows go in after the base set-up and before the test body calls Abrir(), so the program
    // finds them as data already there.
    RecorridoPrueba::SetUp();
    csdeA = Declarante("12345678Z", "ARRIETA GOÑI MIREN");
    enero = Declaracion(csdeA, 1);
    febrero = Declaracion(csdeA, 2);
    // GuardarRegistro() stores into enero, so January must have its key by now. February gets no
    // records.
    for (const char* libro : {"E", "R", "I", "U"})
      registros[QString::fromLatin1(libro)] = GuardarRegistro(QString::fromLatin1(libro));
    // Inserted last on purpose: the case on recent declarants expects B in mnuD1, the first entry.
    csdeB = Declarante("87654321X", "BERRIO ZUBIA JON");
  }

  // The id is the one of the base language, and the language of the running test shifts it: 853 is
  // looked up as 10853 in Euskera.
  QString T(int id) const { return TablaCadenas::Texto(std::get<1>(GetParam()).base + id); }
  // Builds the whole text of the box, so a wrong path or a second sentence too many fails as well.
  // For kDeclaracion with guardaba true it is text 850 with the path in place of %1, a space, and
  // text 853.
  QString Esperado(int eliminado, bool guardaba) const {
    const QString ruta = QDir::toNativeSeparators(QFileInfo(bases_.mod()).absoluteFilePath());
    return T(eliminado).arg(ruta) + (guardaba ? u' ' + T(kNadaGuardado) : QString());
  }

  // The other copy of the program deletes through its own connection, as
  // the program deletes: the own data, the records, the return, the
  // declarant.
  void EliminarDeclaracion(int32_t csci) {
    // TDeclaraciones comes last, so that no record is left without its return between two
    // statements.
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi", "tOperadores", "TDeclaraciones"})
      bases_.EjecutarMod(
          QStringLiteral("DELETE FROM %1 WHERE CSCI = %2").arg(QLatin1String(tabla)).arg(csci));
    // The mark the test measures against: a row stored or deleted by the user's action after this
    // point changes a count.
    filasTrasEliminar = Filas();
  }
  void EliminarRegistro(int32_t csdo) {
    // TDeclaraciones is left out here: the return stays, with its other records.
    for (const char* tabla : {"tdpfe", "tdpfr", "tdpbi", "tdpdoi", "tOperadores"})
      bases_.EjecutarMod(
          QStringLiteral("DELETE FROM %1 WHERE CSDO = %2").arg(QLatin1String(tabla)).arg(csdo));
    filasTrasEliminar = Filas();
  }
  void EliminarDeclarante(int32_t csde) {
    // Only A has returns. They go before the declarant row, so that none of them is orphaned.
    if (csde == csdeA)
      for (const int32_t csci : {enero, febrero}) EliminarDeclaracion(csci);
    bases_.EjecutarMod(QStringLiteral("DELETE FROM TDeclarante WHERE CSDE = %1").arg(csde));
    // Replaces the counts taken inside EliminarDeclaracion(), which still included the declarant.
    filasTrasEliminar = Filas();
  }

  // Rows of the user tables, as counts, and rows whose return or declarant
  // is gone.
  QString Filas() const {
    // One text instead of seven numbers, so a failed comparison shows which table changed. With
    // January deleted it begins "TDeclarante=2 TDeclaraciones=1 " and the record tables follow
    // with 0.
    QString filas;
    for (const char* tabla :
         {"TDeclarante", "TDeclaraciones", "tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      filas +=
          QStringLiteral("%1=%2 ")
              .arg(QLatin1String(tabla))
              .arg(Contar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabla))));
    return filas;
  }
  int Huerfanas() const {
    // Returns without a declarant are counted first, then rows of the five record tables without a
    // return. The sum is zero only if every one of these counts is.
    int huerfanas = Contar(QStringLiteral(
        "SELECT count(*) FROM TDeclaraciones WHERE CSDE NOT IN (SELECT CSDE FROM TDeclarante)"));
    for (const char* tabla : {"tOperadores", "tdpfe", "tdpfr", "tdpbi", "tdpdoi"})
      huerfanas += Contar(QStringLiteral("SELECT count(*) FROM %1 WHERE CSCI NOT IN (SELECT CSCI "
                                         "FROM TDeclaraciones)")
                              .arg(QLatin1String(tabla)));
    return huerfanas;
  }

  // Answers the next message boxes with these buttons, in turn, keeping
  // their texts.
  void ContestarEnOrden(QStringList botones) {
    // Ends the chain: once the last button has been used, no further box is waited for.
    if (botones.isEmpty()) return;
    // The list is captured by value and the lambda is mutable, so each step shortens a copy of its
    // own that is still there when the box appears.
    CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, botones](QWidget* w) mutable {
      mensajes_ << Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      const QString boton = botones.takeFirst();
      // The next answer is arranged before the click, because the click may bring up the next box
      // before it returns.
      ContestarEnOrden(botones);
      Hijo<QPushButton>(w, boton)->click();
    });
  }

  // The declarant list, opened from the menu, on declarant `csde`.
  QWidget* ListaDeclarantes(const char* comando, int32_t csde) {
    Pulsar(comando);
    Procesar();
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
    QWidget* v = Activa();
    // ASSERT works only in functions returning void. Helpers that return a window therefore note
    // the failure, give back null, and leave it to the scenario to stop with ASSERT_NE.
    if (!v) return nullptr;
    auto* lista = Hijo<QTreeView>(v, QStringLiteral("lsvDeclarantes"));
    const QAbstractItemModel* modelo = lista->model();
    // Column 0 carries the declarant's key as data; the row is then made current through its
    // column 2.
    for (int i = 0; i < modelo->rowCount(); ++i)
      if (modelo->index(i, 0).data().toInt() == csde) lista->setCurrentIndex(modelo->index(i, 2));
    return v;
  }
  // A's returns window, opened from the declarant list, with January
  // selected.
  QWidget* Declaraciones() {
    QWidget* lista = ListaDeclarantes("mnuAbrDec", csdeA);
    if (!lista) return nullptr;
    Pulsar(lista, "cmdAceptar");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    QWidget* v = Activa();
    if (v) SeleccionarEnero(v);
    return v;
  }
  static QTreeWidget* ListaDeclaraciones(QWidget* v) {
    return Hijo<QTreeWidget>(v, QStringLiteral("lsvDeclaraciones"));
  }
  void SeleccionarEnero(QWidget* v) {
    QTreeWidget* lista = ListaDeclaraciones(v);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
      if (lista->topLevelItem(i)->text(0).toInt() == enero) {
        // A real click in the viewport, not a selection set from code, so that the window's own
        // handling moves CodDecla.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(i)).center());
        Procesar();
      }
    // Also notices a list without January, in which the loop clicks nothing.
    EXPECT_EQ(objListaDeclaraciones().CodDecla, enero);
  }
  // January's records window.
  QWidget* Registros() {
    QWidget* v = Declaraciones();
    if (!v) return nullptr;
    Pulsar(v, "cmdEditarDeclarados");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
    return Activa();
  }
  // The record editor on January's record of book `libro`, its own data
  // shown and changed.
  QWidget* EditarRegistro(const char* libro) {
    QWidget* r = Registros();
    if (!r) return nullptr;
    auto* tabla = Hijo<QTableView>(r, QStringLiteral("lsvDeclarados"));
    const int32_t clave = registros.value(QString::fromLatin1(libro));
    // The row is looked up by the record's key, so the test does not depend on the order in which
    // the list shows the books.
    for (int fila = 0; fila < tabla->model()->rowCount(); ++fila)
      if (tabla->model()->index(fila, 0).data(TablaDeclarados::kRolClave).toInt() == clave)
        tabla->selectRow(fila);
    Tecleo::Clic(Tecleo::Datos(r), "cmdEditar");
    // Asked for again after the click, since the window now holds the editor where the list was.
    QWidget* editor = Tecleo::Datos(r);
    // Gives the editor a change to save.
    Tecleo::Escribir(editor, "txtNombre", QStringLiteral("NOMBRE CAMBIADO"));
    Tecleo::ElegirPestana(editor, 1);
    // The window is returned and not the editor, because Guardar() looks up the control inside it
    // by itself.
    return r;
  }
  // A new record of book E typed in whole, not yet saved.
  QWidget* NuevoRegistro() {
    QWidget* r = Registros();
    if (!r) return nullptr;
    using namespace Tecleo;
    // Used with its default values, which supply both the common part and the fields of book E
    // typed below.
    const Prueba::RegistroE e;
    EmpezarRegistro(r, e.comun);
    // The control for the book's own data is asked for once the common part has been typed.
    QWidget* propios = DatosPropios(r);
    Tecleo::Escribir(propios, "cnuNOFAC", QString::number(e.facturas));
    Tecleo::Escribir(propios, "cnuNOREG", QString::number(e.registros));
    Tecleo::Escribir(propios, "txtIIA", e.inicial);
    Tecleo::Escribir(propios, "txtIFR", e.final);
    EscribirImporte(propios, "cnuTRE", e.tipoRecargo);
    EscribirImporte(propios, "cnuCRE", e.cuotaRecargo);
    Elegir(propios, "picSi", e.situacion);
    Tecleo::Escribir(propios, "txtRefCat", e.referencia);
    EscribirFecha(propios, "txtFMC", e.fechaCobro);
    EscribirImporte(propios, "cnuIC", e.importeCobro);
    Elegir(propios, "picMC", e.medioCobro);
    Tecleo::Escribir(propios, "txtMC_CC", e.cuentaCobro);
    Elegir(propios, "picMAR", e.marcaCaja);
    return r;
  }
  // Takes the records window, as returned by EditarRegistro() or NuevoRegistro(), and presses the
  // button of the editor it holds at that moment.
  void Guardar(QWidget* r) { Tecleo::Clic(Tecleo::Datos(r), "cmdGuardar"); }

  // The returns window left shows February alone, browsing.
  void SoloFebrero() {
    QWidget* v = Activa();
    ASSERT_NE(v, nullptr);
    QTreeWidget* lista = ListaDeclaraciones(v);
    // Must stop here on failure: with an empty list topLevelItem(0) is null and the next line
    // would read through it.
    ASSERT_EQ(lista->topLevelItemCount(), 1);
    EXPECT_EQ(lista->topLevelItem(0)->text(0).toInt(), febrero);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(objListaDeclaraciones().Modo, cListaDeclaraciones::kConsulta);
    // The shared selection has to follow the list; if it still named January, the next action
    // would again aim at a return that is gone.
    EXPECT_EQ(objListaDeclaraciones().CodDecla, febrero);
  }
  // The declarant list left shows B alone.
  void SoloB() {
    QWidget* v = Activa();
    ASSERT_NE(v, nullptr);
    const QAbstractItemModel* modelo =
        Hijo<QTreeView>(v, QStringLiteral("lsvDeclarantes"))->model();
    // Stops before row 0 is read. A must have left the list, not merely lost the selection.
    ASSERT_EQ(modelo->rowCount(), 1);
    EXPECT_EQ(modelo->index(0, 0).data().toInt(), csdeB);
  }
  // The recent declarants show the one left alone.
  void Recientes(const QString& texto) {
    EXPECT_EQ(Elemento("mnuD1")->text(), texto);
    // With one declarant left, the second entry has nothing to show and must be hidden.
    EXPECT_FALSE(Elemento("mnuD2")->isVisible());
  }

  // Writes `lineas` as a record file and answers the file choice with it.
  void ElegirArchivo(const QStringList& lineas) {
    const QString ruta = Prueba::EscribirArchivo(bases_.Ruta(QStringLiteral("LR.txt")), lineas);
    // Has to be called before the click that opens the file choice. The path is captured by value
    // because this function has returned by the time the dialog appears.
    CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
      qobject_cast<QFileDialog*>(w)->setDirectory(QFileInfo(ruta).absolutePath());
      Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->setText(QFileInfo(ruta).fileName());
      // QFileDialog redeclares accept() as protected, while in QDialog it is public; the call is
      // virtual, so the file dialog's own version still runs.
      static_cast<QDialog*>(w)->accept();
    });
  }
  // Answers the program's own file choice with the path it offers, which
  // goes to `ruta`.
  static void AceptarRuta(QString& ruta) {
    // The string is captured by reference and filled only when the window appears, so the caller's
    // variable must live until then.
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [&ruta](QWidget* w) {
      ruta = Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
      Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
  }

  int32_t csdeA = 0;
  int32_t csdeB = 0;
  int32_t enero = 0;
  int32_t febrero = 0;
  // Key of each January record by the letter of its book, "E", "R", "I" or "U".
  QHash<QString, int32_t> registros;
  QString fichero;  // a file the user asked for, which must not be written
  // What Filas() gave right after the last deletion; the test expects the same text at the end.
  QString filasTrasEliminar;

 private:
  int32_t Declarante(const char* nif, const char* nombre) {
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclarante (dni_cifd, nombred, viad, domiciliod, numerod, "
                       "letrad, escalerad, pisod, manod, codpostald, municipiod, telefonod, "
                       "nombrepd, telefonopd, nrep) VALUES ('%1', '%2', 'CL', 'MAYOR', 1, '', "
                       "'', '', '', 20001, 'DONOSTIA', '', '', '', '')")
            .arg(QLatin1String(nif), QString::fromUtf8(nombre)));
    // Takes the highest key as that of the row just inserted, which holds while nothing else
    // inserts in between and new keys are the highest.
    return Contar(QStringLiteral("SELECT max(CSDE) FROM TDeclarante"));
  }
  int32_t Declaracion(int32_t csde, int periodo) {
    bases_.EjecutarMod(
        QStringLiteral("INSERT INTO TDeclaraciones (CSDE, EJERCICIO, PERNUM, PERDAD, "
                       "SECDECI, COMP, SUST, DANT) VALUES (%1, 2014, %2, '1', 1, "
                       "'', '', 0)")
            .arg(csde)
            .arg(periodo));
    return Contar(QStringLiteral("SELECT max(CSCI) FROM TDeclaraciones"));
  }
  // A record of `libro` in January with its own data, stored as the
  // program stores it.
  int32_t GuardarRegistro(const QString& libro) {
    // Goes through the storing class and not through plain INSERT statements as above, so that the
    // main row and the book's own data are written together as the program does it.
    auto declarado =
        Kendrum::Registro::Crear<Kendrum::cDeclarado>(QStringLiteral("Kendrum.cDeclarado"));
    // The object is given both database paths and the year before it is asked to save.
    declarado->mdbmod = bases_.mod();
    declarado->mdblec = bases_.lec();
    declarado->EjercicioDestino = 2014;
    const Kendrum::Valor errores = declarado->GuardarDeclarado(
        Kendrum::Valor(Prueba::BufferValido(libro, enero, 2014, 1)), true);
    // A rejected record would leave the scenarios without their starting data, so it is reported
    // here with its book.
    EXPECT_TRUE(Kendrum::SinErroresControl(errores.matriz())) << libro.toStdString();
    return Contar(QStringLiteral("SELECT max(CSDO) FROM tOperadores"));
  }
};

using E = EliminadoPorOtraCopia;

// Saving a record into a return the other copy deleted, from the editor of
// each book's own data.
Caso RegistroEditado(const char* nombre, const char* libro) {
  // The lambda keeps the pointer libro and runs long after this function has returned, so the
  // argument must be a string literal or something that lives as long.
  return {nombre,
          [libro](E& p) {
            QWidget* r = p.EditarRegistro(libro);
            ASSERT_NE(r, nullptr);
            // Deleted after the editor has loaded and changed the record, so the fault can first
            // be met on saving.
            p.EliminarDeclaracion(p.enero);
            p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
            p.Guardar(r);
          },
          kDeclaracion,
          true,
          "frmDeclaraciones_718",
          [](E& p) { p.SoloFebrero(); }};
}

// The cases share an order: bring the window to the point before the action, delete, arrange the
// answer, act. The answer comes before the action because the box appears while the action is
// still running. A failed ASSERT leaves only the lambda; the test body still goes on to its own
// checks.
const Caso kCasos[] = {
    RegistroEditado("EditedRecordOfBookEIntoADeletedReturn", "E"),
    RegistroEditado("EditedRecordOfBookRIntoADeletedReturn", "R"),
    RegistroEditado("EditedRecordOfBookIIntoADeletedReturn", "I"),
    RegistroEditado("EditedRecordOfBookUIntoADeletedReturn", "U"),
    {"NewRecordIntoADeletedReturn",
     [](E& p) {
       QWidget* r = p.NuevoRegistro();
       ASSERT_NE(r, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       p.Guardar(r);
     },
     kDeclaracion, true, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"EditedRecordDeletedAlone",
     [](E& p) {
       QWidget* r = p.EditarRegistro("R");
       ASSERT_NE(r, nullptr);
       // Only the record goes, so its return still exists: the message is the one for records, and
       // the user stays in the records window.
       p.EliminarRegistro(p.registros.value(QStringLiteral("R")));
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       p.Guardar(r);
     },
     kDeclarado, true, "frmDeclarados_718",
     [](E& p) {
       auto* tabla = Hijo<QTableView>(p.Activa(), QStringLiteral("lsvDeclarados"));
       ASSERT_NE(tabla, nullptr);
       // January had one record of each of four books, and the one of book R was deleted.
       EXPECT_EQ(tabla->model()->rowCount(), 3);
     }},
    {"RecordOpenedFromTheListOfADeletedReturn",
     [](E& p) {
       QWidget* r = p.Registros();
       ASSERT_NE(r, nullptr);
       Hijo<QTableView>(r, QStringLiteral("lsvDeclarados"))->selectRow(1);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       Tecleo::Clic(Tecleo::Datos(r), "cmdEditar");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"RecordDeletedFromTheListOfADeletedReturn",
     [](E& p) {
       QWidget* r = p.Registros();
       ASSERT_NE(r, nullptr);
       p.EliminarDeclaracion(p.enero);
       // One answer only: the notice is expected at once, with no question about deleting before
       // it. Compare DeletedReturnDeleted, which arranges two.
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       Tecleo::Clic(Tecleo::Datos(r), "cmdBorrar");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    // The header opened on a return already gone: told at once, the header
    // never shown with what was deleted.
    {"HeaderOfADeletedReturnOpened",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAbrirD");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"HeaderOfADeletedReturnOpenedWithEnterInTheList",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       QTreeWidget* lista = E::ListaDeclaraciones(v);
       // Enter goes to the list itself, so this reaches the header by another way than the button
       // cmdAbrirD.
       lista->setFocus();
       Prueba::PulsarEnter(lista);
       E::Procesar();
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"HeaderSavedOfADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdAbrirD");
       // The stored value is 1, so typing 2 gives the header a real change to save.
       E::Escribir(v, "txtSECDECI", QStringLiteral("2"));
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAceptar");
     },
     kDeclaracion, true, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"ReturnCopiedThatWasDeleted",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdCopiar");
       // The choice is arranged before the click that opens the list of periods. The period is one
       // that neither of A's returns uses, so a repeated period cannot be what stops the copy.
       Prueba::ElegirEnLista(NombrePeriodo(3, 1).Texto());
       QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
       E::Procesar();
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAceptar");
     },
     kDeclaracion, true, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"ReturnAddedToADeletedDeclarant",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdCrear");
       E::Escribir(v, "txtNueEje", QStringLiteral("2014"));
       Prueba::ElegirEnLista(NombrePeriodo(3, 1).Texto());
       QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
       E::Procesar();
       // Takes A's two returns with it. There is no returns window to go back to, so the user ends
       // in the declarant list.
       p.EliminarDeclarante(p.csdeA);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAceptar");
     },
     kDeclarante, true, "frmListaDeclarantes_718", [](E& p) { p.SoloB(); }},
    {"DeletedReturnDeleted",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       // The first answer accepts the question about deleting, the second the notice. The test
       // compares the last text kept, which is the notice.
       p.ContestarEnOrden({QStringLiteral("cmdAceptar"), QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdBorrarD");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"ResultsOfADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdResultados");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"DetailsOfADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdDetalles");
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"DetailListingOfADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdDetalles");
       E::Escribir(v, "cnuDetAExp", QStringLiteral("1"));
       // Takes the focus off the box just typed in, so that leaving it is dealt with before the
       // return is deleted.
       Hijo<QWidget>(v, QStringLiteral("cmdCerrarDet"))->setFocus();
       // Noted in fichero so that the test body checks that no listing was written there.
       p.fichero = p.bases_.Ruta(QStringLiteral("detalles.pdf"));
       PonerSalidaPdf(p.fichero);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdImprimirDet");
       // The output is a global setting, so it is cleared as soon as the action is over.
       PonerSalidaPdf({});
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"TelematicFileOfADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdEnvTel");
     },
     kDeclaracion, false, "frmDeclaraciones_718",
     [](E& p) {
       p.SoloFebrero();
       // Telling the user is not enough here: no file may be left in the telematic folder, and the
       // explorer may not have been opened on it.
       EXPECT_TRUE(QDir(RutaTelematica).entryList(QDir::Files).isEmpty());
       EXPECT_TRUE(p.explorador_.abiertas.isEmpty());
     }},
    {"PrintAndSaveOfADeletedReturn",
     [](E& p) {
       // The CD file is offered from 23,998 records on.
       p.bases_.EjecutarMod(
           QStringLiteral("INSERT INTO tOperadores (CSCI, NIF, NOMBRE, CDTL, FDE) WITH RECURSIVE "
                          "n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 23994) "
                          "SELECT %1, '12345678Z', 'X', 'E', 20140115 FROM n")
               .arg(p.enero));
       // The query above counts i from 1 to 23,994 and adds that many rows; with the four records
       // stored in SetUp() January has exactly 23,998, the first number at which the CD file is
       // offered.
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       // The copies go to a PDF file without asking.
       const QString pdf = p.bases_.Ruta(QStringLiteral("impreso.pdf"));
       PonerSalidaPdf(pdf);
       E::Pulsar(v, "cmdCD");
       PonerSalidaPdf({});
       ASSERT_EQ(p.NombreActiva(), QStringLiteral("frmImprimirGrabar_718"));
       QWidget* d = p.Activa();
       E::Pulsar(d, "chkImprimir");
       E::Pulsar(d, "chkBorrador");
       QString soporte;
       // Must wait for the file choice before chkGrabar is clicked, as that click opens it. The
       // offered path arrives in soporte.
       E::AceptarRuta(soporte);
       E::Pulsar(d, "chkGrabar");
       p.fichero = soporte;
       // Clears whatever is at the path by now, so that a file found there at the end can only
       // come from cmdAceptar.
       QFile::remove(soporte);
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(d, "cmdAceptar");
       // Checked here because fichero has room for one path only and already holds the one of the
       // CD file.
       EXPECT_FALSE(QFileInfo::exists(pdf));
     },
     kDeclaracion, false, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    {"ImportIntoADeletedReturn",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdImpdeclarados");
       ASSERT_EQ(p.NombreActiva(), QStringLiteral("frmImpDeclarados_718"));
       QWidget* imp = p.Activa();
       // The file holds a declarant line, an issued and a received record. It is chosen while the
       // return still exists, so only cmdImportar meets the deletion.
       p.ElegirArchivo({Prueba::Declarante(), Prueba::Emitida(), Prueba::Recibida()});
       E::Pulsar(imp, "cmdExplorar");
       p.EliminarDeclaracion(p.enero);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(imp, "cmdImportar");
     },
     kDeclaracion, true, "frmDeclaraciones_718", [](E& p) { p.SoloFebrero(); }},
    // "Editar declarante" on a declarant already gone: told at once, the
    // declarant window never shown with what was deleted.
    {"DeclarantOfTheReturnsWindowEditedThatWasDeleted",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       p.EliminarDeclarante(p.csdeA);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdDeclarante");
     },
     kDeclarante, false, "frmListaDeclarantes_718", [](E& p) { p.SoloB(); }},
    {"DeclarantSavedThatWasDeleted",
     [](E& p) {
       QWidget* v = p.Declaraciones();
       ASSERT_NE(v, nullptr);
       E::Pulsar(v, "cmdDeclarante");
       ASSERT_EQ(p.NombreActiva(), QStringLiteral("frmDeclarante_718"));
       QWidget* d = p.Activa();
       // Typed before the deletion, so the window holds a changed name that must not bring the
       // declarant back when it is saved.
       E::Escribir(d, "txtNombre", QStringLiteral("ARRIETA GOÑI MIREN BERRIA"));
       p.EliminarDeclarante(p.csdeA);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(d, "cmdAceptar");
     },
     kDeclarante, true, "",
     [](E& p) { p.Recientes(QStringLiteral("87654321X - BERRIO ZUBIA JON")); }},
    {"DeclarantOpenedFromTheListThatWasDeleted",
     [](E& p) {
       QWidget* v = p.ListaDeclarantes("mnuAbrDec", p.csdeA);
       ASSERT_NE(v, nullptr);
       p.EliminarDeclarante(p.csdeA);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAceptar");
     },
     kDeclarante, false, "frmListaDeclarantes_718", [](E& p) { p.SoloB(); }},
    {"DeclarantDeletedFromTheListThatWasDeleted",
     [](E& p) {
       QWidget* v = p.ListaDeclarantes("mnuEliDec", p.csdeA);
       ASSERT_NE(v, nullptr);
       p.EliminarDeclarante(p.csdeA);
       // As with a return, the first answer accepts the question and the second the notice.
       p.ContestarEnOrden({QStringLiteral("cmdAceptar"), QStringLiteral("cmdAceptar")});
       E::Pulsar(v, "cmdAceptar");
     },
     kDeclarante, false, "frmListaDeclarantes_718", [](E& p) { p.SoloB(); }},
    {"RecentDeclarantThatWasDeleted",
     [](E& p) {
       // Makes sure that mnuD1 is B before B is deleted; otherwise the click below would try
       // another declarant.
       ASSERT_EQ(p.Elemento("mnuD1")->text(), QStringLiteral("87654321X - BERRIO ZUBIA JON"));
       p.EliminarDeclarante(p.csdeB);
       p.ContestarEnOrden({QStringLiteral("cmdAceptar")});
       p.Pulsar("mnuD1");
       E::Procesar();
     },
     kDeclarante, false, "",
     [](E& p) { p.Recientes(QStringLiteral("12345678Z - ARRIETA GOÑI MIREN")); }},
};

// The base must agree with the code: the test compares it with BaseIdioma after opening the
// program in that language.
const Idioma kIdiomas[] = {{"Castellano", "C", 0}, {"Euskera", "E", 10000}};

TEST_P(EliminadoPorOtraCopia, IsToldByNameStoresNothingAndLeavesASoundPlace) {
  const auto& [caso, idioma] = GetParam();
  Abrir(idioma.codigo);
  Prueba::Activar(ventana_.get());
  Procesar();
  // Checked before anything else, because the expected texts are looked up with this base and
  // would otherwise be compared with those of another language.
  ASSERT_EQ(BaseIdioma, idioma.base);

  // The error window, unanswered, fails the test (Modales.h).
  caso.hacer(*this);
  Procesar();

  // Has to stop the test here, since last() may not be called on an empty list.
  ASSERT_FALSE(mensajes_.isEmpty()) << "no message";
  EXPECT_EQ(mensajes_.last().toStdString(), Esperado(caso.eliminado, caso.guardaba).toStdString());
  // An empty name stands for no working window at all. A mismatch stops the test, because
  // comprobar reads the controls of the active window.
  ASSERT_EQ(NombreActiva().toStdString(), caso.ventana);
  if (caso.comprobar) caso.comprobar(*this);
  EXPECT_EQ(Filas(), filasTrasEliminar) << "something was stored";
  // Equal counts alone would not show a row tied to a return or declarant that is gone; this does.
  EXPECT_EQ(Huerfanas(), 0);
  // Only the cases that ask for a file set fichero; for the others it stays empty and there is
  // nothing to look for.
  if (!fichero.isEmpty()) {
    EXPECT_FALSE(QFileInfo::exists(fichero)) << fichero.toStdString();
  }
  // A main window left disabled would mean that the user cannot go on working after the notice.
  EXPECT_TRUE(ventana_->isEnabled());
}

// Runs each of the 25 cases in both languages, 50 tests in all.
INSTANTIATE_TEST_SUITE_P(Casos, EliminadoPorOtraCopia,
                         ::testing::Combine(::testing::ValuesIn(kCasos),
                                            ::testing::ValuesIn(kIdiomas)),
                         [](const auto& prueba) {
                           // Joins the two names, as in NewRecordIntoADeletedReturnEuskera, which
                           // keeps the names unique across languages.
                           return std::string(std::get<0>(prueba.param).nombre) +
                                  std::get<1>(prueba.param).nombre;
                         });

}  // namespace
