// A user's whole year, from the first start to a restored backup, once in
// each language.
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableView>

#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/resources/TablaCadenas.h"
#include "program/shell/arranque/Globales.h"
#include "tests/program/recorrido/RecorridoPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/IdiomaPrueba.h"
#include "tests/support/program/PdfPrueba.h"
#include "tests/support/program/TecleoRegistros.h"

namespace {

using Prueba::CuandoAparezca;
using Prueba::Hijo;

struct Idioma {
  friend void PrintTo(const Idioma& idioma, std::ostream* os) { *os << idioma.nombre; }

  const char* nombre;  // of the test, and of the language button
  const char* boton;   // on the language window
  const char* antes;   // language stored before the first start
  int32_t base;        // offset of the chosen language's texts
};

class Recorrido : public RecorridoPrueba, public ::testing::WithParamInterface<Idioma> {
 protected:
  QString T(int id) const { return TablaCadenas::Texto(GetParam().base + id); }

  // The first start: the language window, answered with the language of the run.
  void PrimerArranque() {
    bool visto = false;
    CuandoAparezca(QStringLiteral("frmIdioma_718"), [this, &visto](QWidget* w) {
      visto = true;
      Capturar(QStringLiteral("idioma"), w);
      Hijo<QPushButton>(w, QString::fromLatin1(GetParam().boton))->click();
    });
    Abrir(GetParam().antes, -1);
    Prueba::Activar(ventana_.get());
    Procesar();
    ASSERT_TRUE(visto);
    ASSERT_EQ(BaseIdioma, GetParam().base);
    EXPECT_EQ(ventana_->windowTitle(), T(127));
    Capturar(QStringLiteral("principal"));
  }

  // A new declarant typed into the declarant window; it becomes the first
  // recent entry of the menu.
  void CrearDeclarante() {
    Pulsar("mnuNueDec");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarante_718"));
    QWidget* v = Activa();
    Escribir(v, "txtNIF", QStringLiteral("12345678Z"));
    Escribir(v, "txtNombre", QStringLiteral("ARRIETA GOÑI MIREN"));
    Escribir(v, "txtViaPub", QStringLiteral("MAYOR"));
    Escribir(v, "txtCPost", QStringLiteral("20001"));
    Escribir(v, "txtMunici", QStringLiteral("DONOSTIA"));
    Capturar(QStringLiteral("declarante"));
    Pulsar(v, "cmdAceptar");
    ASSERT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
    EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - ARRIETA GOÑI MIREN"));
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
  }

  // The declarant's returns window, through the recent entry.
  QWidget* AbrirDeclaraciones() {
    Pulsar("mnuD1");
    Procesar();
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    Capturar(QStringLiteral("declaraciones-sin-declaraciones"));
    return Activa();
  }
  static QTreeWidget* Lista(QWidget* v) {
    return Hijo<QTreeWidget>(v, QStringLiteral("lsvDeclaraciones"));
  }
  // Selects the line of the return of that period.
  static void Seleccionar(QWidget* v, int16_t periodo, int16_t periodicidad) {
    QTreeWidget* lista = Lista(v);
    const QString nombre = NombrePeriodo(periodo, periodicidad).Texto();
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
      QTreeWidgetItem* linea = lista->topLevelItem(i);
      for (int c = 0; c < lista->columnCount(); ++c)
        if (linea->text(c) == nombre) {
          lista->setCurrentItem(linea);
          QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                            lista->visualItemRect(linea).center());
          Procesar();
          return;
        }
    }
    ADD_FAILURE() << "no return of " << nombre.toStdString();
  }

  // A new return of 2014 for the period chosen through its picker.
  void CrearDeclaracion(QWidget* v, int16_t periodo, int16_t periodicidad, const char* captura) {
    Pulsar(v, "cmdCrear");
    ASSERT_TRUE(Hijo<QWidget>(v, QStringLiteral("frmNue"))->isVisible());
    Escribir(v, "txtNueEje", QStringLiteral("2014"));
    Prueba::ElegirEnLista(NombrePeriodo(periodo, periodicidad).Texto());
    QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
    Procesar();
    Capturar(QString::fromLatin1(captura));
    Pulsar(v, "cmdAceptar");
    const cListaDeclaraciones& decl = objListaDeclaraciones();
    EXPECT_EQ(decl.Modo, cListaDeclaraciones::kConsulta);
    EXPECT_EQ(decl.Ejercicio, 2014);
    EXPECT_EQ(decl.Periodo, periodo);
    EXPECT_EQ(decl.Periodicidad, QString::number(periodicidad));
  }

  // One record of each book typed into the records window of the selected
  // return; each is opened again to look at both tabs of the editor.
  QWidget* TeclearRegistros(QWidget* v) {
    Pulsar(v, "cmdEditarDeclarados");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
    QWidget* r = Activa();
    if (!r) return nullptr;
    using namespace Prueba::Tecleo;
    // A new record's editor, left unchanged.
    Clic(Datos(r), "cmdCrearDeclarado");
    Capturar(QStringLiteral("editor-nuevo"));
    Clic(Datos(r), "cmdCancelar");
    r = Activa();
    EXPECT_GT(Prueba::TeclearRegistro(r, Prueba::RegistroE{}), 0);
    EXPECT_GT(Prueba::TeclearRegistro(r, Prueba::RegistroR{}), 0);
    EXPECT_GT(Prueba::TeclearRegistro(r, Prueba::RegistroI{}), 0);
    EXPECT_GT(Prueba::TeclearRegistro(r, Prueba::RegistroU{}), 0);
    Capturar(QStringLiteral("registros"));
    const int32_t csci = objListaDeclaraciones().CodDecla;
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(csci)),
              4);
    for (int fila = 0; fila < 4; ++fila) {
      Hijo<QTableView>(r, QStringLiteral("lsvDeclarados"))->selectRow(fila);
      Clic(Datos(r), "cmdEditar");
      QWidget* editor = Datos(r);
      if (fila == 0) Capturar(QStringLiteral("editor-factura"));
      ElegirPestana(editor, 1);
      Capturar(QStringLiteral("editor-datos-propios-%1").arg(fila + 1));
      Guardar(r);
    }
    Clic(Datos(r), "cmdCerrar");
    Procesar();
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    return Activa();
  }

  // A record file of the January return: its declarant record and
  // `registros` records of the four books in turn, those numbered in
  // `defectuosos` with a date that is no date.
  QString ArchivoRegistros(int registros, const QList<int>& defectuosos, int primera = 1) const {
    QStringList lineas{Prueba::Declarante()};
    for (int i = 1; i <= registros; ++i) {
      const QString factura = QStringLiteral("F-%1").arg(primera + i - 1);
      Prueba::Linea linea = i % 4 == 0   ? Prueba::Recibida()
                            : i % 4 == 1 ? Prueba::Emitida()
                            : i % 4 == 2 ? Prueba::Bien()
                                         : Prueba::Intracomunitaria();
      linea.En(178, factura);
      if (defectuosos.contains(i)) linea.En(101, "20141399");
      lineas << linea;
    }
    return Prueba::EscribirArchivo(bases_.Ruta(QStringLiteral("LR14-%1.txt").arg(primera)), lineas);
  }

  // Imports `ruta` into the selected return through the import window, which
  // gives the returns window back when closed; returns that window.
  QWidget* Importar(QWidget* v, const QString& ruta, const std::vector<int>& contadores) {
    Pulsar(v, "cmdImpdeclarados");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmImpDeclarados_718"));
    QWidget* imp = Activa();
    if (!imp) return nullptr;
    CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      dialogo->setDirectory(QFileInfo(ruta).absolutePath());
      Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->setText(QFileInfo(ruta).fileName());
      static_cast<QDialog*>(w)->accept();
    });
    Pulsar(imp, "cmdExplorar");
    {
      const auto durante =
          CapturarDurante(QStringLiteral("importando"), QStringLiteral("frmBarraDeProgreso_718"));
      Pulsar(imp, "cmdImportar");
    }
    Capturar(QStringLiteral("importacion"));
    EXPECT_EQ(Contadores(imp), contadores);
    Pulsar(imp, "cmdImportar");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    return Activa();
  }

  // The five counters of a run window: lines, records, correct, ignored,
  // faulty.
  static std::vector<int> Contadores(QWidget* v) {
    std::vector<int> valores;
    for (const char* c :
         {"labelNoTotal", "labelOpeNoTotal", "labelOpeNoImp", "lblOpeNoIgn", "labelOpeNoErr"})
      valores.push_back(Texto(v, c).toInt());
    return valores;
  }

  // The error file of the last run: one line for each faulty record.
  QStringList LineasErrores() const {
    const QByteArray bytes =
        Prueba::LeerBytes(QDir(CarpetaArchivosPrograma()).filePath(ArchivoErrores::kNombre));
    return QString::fromLatin1(bytes).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
  }

  // The results panel, and its print to PDF read back.
  void VerResultados(QWidget* v) {
    Pulsar(v, "cmdResultados");
    ASSERT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraResultados"))->isVisible());
    Capturar(QStringLiteral("resultados"));
    const QString pdf = bases_.Ruta(QStringLiteral("resultados.pdf"));
    PonerSalidaPdf(pdf);
    Pulsar(v, "cmdImpResultados");
    PonerSalidaPdf({});
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    Pulsar(v, "cmdCerrarRtados");
    EXPECT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraLista"))->isVisible());
  }

  // The detail panel, and the detail listing of the first two records of
  // the first book with records printed to PDF.
  void VerDetalles(QWidget* v) {
    Pulsar(v, "cmdDetalles");
    ASSERT_TRUE(Hijo<QWidget>(v, QStringLiteral("fraDetalles"))->isVisible());
    Capturar(QStringLiteral("detalles"));
    QString hasta;
    for (const char* libro : {"Exp", "ExpIGIC", "Bie", "BieIGIC", "Rec", "RecIGIC", "Intra"}) {
      hasta = QStringLiteral("cnuDetA") + QString::fromLatin1(libro);
      if (Hijo<QWidget>(v, hasta)->isEnabled()) break;
    }
    Escribir(v, hasta.toLatin1().constData(), QStringLiteral("2"));
    Hijo<QWidget>(v, QStringLiteral("cmdCerrarDet"))->setFocus();
    const QString pdf = bases_.Ruta(QStringLiteral("detalles.pdf"));
    PonerSalidaPdf(pdf);
    Pulsar(v, "cmdImprimirDet");
    PonerSalidaPdf({});
    const QStringList paginas = Prueba::PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas[0].contains(QStringLiteral("12345678Z"))) << paginas[0].toStdString();
    Pulsar(v, "cmdCerrarDet");
  }

  // The telematic files of the selected return, at the path offered; the
  // submission page opens. Returns the file written.
  QString EnviarTelematica(QWidget* v) {
    QString ruta;
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [this, &ruta](QWidget* w) {
      Capturar(QStringLiteral("telematica"), w);
      ruta = Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
      Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
    Pulsar(v, "cmdEnvTel");
    EXPECT_TRUE(ventana_->isEnabled());
    EXPECT_TRUE(QFileInfo(ruta).isFile()) << ruta.toStdString();
    EXPECT_EQ(explorador_.abiertas.size(), 1);
    return ruta;
  }

  // The main window's file validation of `ruta`, whose counters end as
  // `esperados` (lines, records, correct, ignored, faulty).
  void ValidarFichero(const QString& ruta, const std::vector<int>& esperados) {
    Pulsar("mnuValFichero");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmValidacionFichero_718"));
    QWidget* v = Activa();
    CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      dialogo->setDirectory(QFileInfo(ruta).absolutePath());
      Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->setText(QFileInfo(ruta).fileName());
      static_cast<QDialog*>(w)->accept();
    });
    Pulsar(v, "cmdExplorar");
    {
      const auto durante =
          CapturarDurante(QStringLiteral("validando"), QStringLiteral("frmBarraDeProgreso_718"));
      Pulsar(v, "cmdValidar");
    }
    Capturar(QStringLiteral("validacion"));
    EXPECT_EQ(Contadores(v), esperados) << ruta.toStdString();
    Pulsar(v, "cmdValidar");
    EXPECT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  }

  // With 23,998 records the return may go on CD: the form printed in its
  // three copies, and the CD file written, from the print and save dialog.
  QWidget* ImprimirYGrabarCD(QWidget* v) {
    Seleccionar(v, 1, 1);
    const QString pdf = bases_.Ruta(QStringLiteral("impreso.pdf"));
    PonerSalidaPdf(pdf);
    Pulsar(v, "cmdCD");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmImprimirGrabar_718"));
    QWidget* d = Activa();
    if (!d) return nullptr;
    PonerSalidaPdf({});
    Pulsar(d, "chkImprimir");
    for (const char* copia : {"chkAdministracion", "chkBorrador", "chkInteresado"})
      Pulsar(d, copia);
    QString soporte;
    CuandoAparezca(QStringLiteral("frmSelFichero_718"), [&soporte](QWidget* w) {
      soporte = Hijo<QLineEdit>(w, QStringLiteral("lblRuta"))->text();
      Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
    Pulsar(d, "chkGrabar");
    Capturar(QStringLiteral("imprimir-grabar"));
    // A file left there by an earlier run would first be asked about.
    QFile::remove(soporte);
    Pulsar(d, "cmdAceptar");
    const QStringList paginas = Prueba::PaginasPdf(pdf);
    EXPECT_EQ(paginas.size(), 3);
    for (const QString& pagina : paginas)
      EXPECT_TRUE(pagina.contains(QStringLiteral("ARRIETA"))) << pagina.toStdString();
    QFile cd(soporte);
    EXPECT_TRUE(cd.open(QIODevice::ReadOnly)) << soporte.toStdString();
    const QByteArray primera = cd.readLine();
    EXPECT_EQ(primera.mid(57, 1), QByteArray("C"));
    int lineas = 1;
    while (!cd.readLine().isEmpty()) ++lineas;
    EXPECT_EQ(lineas, 23999);
    Pulsar(d, "cmdCancelar");
    EXPECT_EQ(NombreActiva(), QStringLiteral("frmDeclaraciones_718"));
    return Activa();
  }

  // A copy of the monthly return, with its records, into February.
  void CopiarDeclaracion(QWidget* v) {
    Seleccionar(v, 1, 1);
    const int32_t origen = objListaDeclaraciones().CodDecla;
    const int registros =
        Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(origen));
    Pulsar(v, "cmdCopiar");
    Prueba::ElegirEnLista(NombrePeriodo(2, 1).Texto());
    QTest::mouseClick(Hijo<QWidget>(v, QStringLiteral("picPeriodo")), Qt::LeftButton);
    Procesar();
    Capturar(QStringLiteral("copia"));
    Pulsar(v, "cmdAceptar");
    const int32_t copia = objListaDeclaraciones().CodDecla;
    ASSERT_NE(copia, origen);
    EXPECT_EQ(objListaDeclaraciones().Periodo, 2);
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(copia)),
              registros);
  }

  // Deletes the February return after confirming.
  void BorrarDeclaracion(QWidget* v) {
    const int antes = Lista(v)->topLevelItemCount();
    Seleccionar(v, 2, 1);
    const int32_t borrada = objListaDeclaraciones().CodDecla;
    Contestar("cmdAceptar");
    Pulsar(v, "cmdBorrarD");
    EXPECT_EQ(Lista(v)->topLevelItemCount(), antes - 1);
    EXPECT_EQ(
        Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones WHERE CSCI = %1").arg(borrada)),
        0);
    EXPECT_EQ(
        Contar(QStringLiteral("SELECT count(*) FROM tOperadores WHERE CSCI = %1").arg(borrada)), 0);
  }

  // Answers the next file dialog of `nombre` with `ruta`.
  static void ElegirArchivo(const char* nombre, const QString& ruta) {
    CuandoAparezca(QString::fromLatin1(nombre), [ruta](QWidget* w) {
      auto* dialogo = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialogo, nullptr);
      dialogo->setDirectory(QFileInfo(ruta).absolutePath());
      dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QFileInfo(ruta).fileName());
      static_cast<QDialog*>(dialogo)->accept();
    });
  }
  // Answers the next message box of the backup component with its default
  // button, keeping its text.
  void ContestarCopia() {
    CuandoAparezca(QStringLiteral("msgTressa"), [this](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      mensajes_ << caja->text();
      if (QAbstractButton* si = caja->button(QMessageBox::Yes)) {
        ContestarCopia();
        si->click();
      } else {
        caja->button(QMessageBox::Ok)->click();
      }
    });
  }

  void HacerCopia(const QString& copia) {
    ElegirArchivo("dlgCrearCopia", copia);
    ContestarCopia();
    Pulsar("mnuBackup");
    Procesar();
    ASSERT_TRUE(QFileInfo(copia).isFile());
  }

  // Deletes the declarant and its returns through the declarant list.
  void BorrarDeclarante() {
    Pulsar("mnuEliDec");
    Procesar();
    ASSERT_EQ(NombreActiva(), QStringLiteral("frmListaDeclarantes_718"));
    QWidget* v = Activa();
    auto* lista = Hijo<QTreeView>(v, QStringLiteral("lsvDeclarantes"));
    ASSERT_EQ(lista->model()->rowCount(), 1);
    lista->setCurrentIndex(lista->model()->index(0, 2));
    Capturar(QStringLiteral("borrar-declarante"));
    Contestar("cmdAceptar");
    Pulsar(v, "cmdAceptar");
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 0);
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 0);
    if (QWidget* ventanaLista = Activa()) ventanaLista->close();
    Procesar();
  }

  void RestaurarCopia(const QString& copia) {
    ElegirArchivo("dlgRestaurarCopia", copia);
    ContestarCopia();
    Pulsar("mnuRestore");
    Procesar();
    EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclarante")), 1);
    EXPECT_EQ(Elemento("mnuD1")->text(), QStringLiteral("12345678Z - ARRIETA GOÑI MIREN"));
    Capturar(QStringLiteral("restaurada"));
  }
};

TEST_P(Recorrido, AUsersYear) {
  QElapsedTimer reloj;
  reloj.start();
  PrimerArranque();
  CrearDeclarante();

  QWidget* v = AbrirDeclaraciones();
  ASSERT_NE(v, nullptr);
  CrearDeclaracion(v, 1, 1, "mensual");
  CrearDeclaracion(v, 3, 2, "trimestral");
  ASSERT_EQ(Lista(v)->topLevelItemCount(), 2);

  Seleccionar(v, 1, 1);
  v = TeclearRegistros(v);
  ASSERT_NE(v, nullptr);
  Seleccionar(v, 1, 1);
  v = Importar(v, ArchivoRegistros(999, {100, 500}), {999, 999, 997, 0, 2});
  ASSERT_NE(v, nullptr);
  const QStringList errores = LineasErrores();
  ASSERT_EQ(errores.size(), 2);
  const QString prefijo =
      GetParam().base ? QStringLiteral("Lerroa --- ") : QStringLiteral("Linea  --- ");
  EXPECT_TRUE(errores[0].startsWith(prefijo + QStringLiteral("101 --- ")))
      << errores[0].toStdString();
  EXPECT_TRUE(errores[1].startsWith(prefijo + QStringLiteral("501 --- ")))
      << errores[1].toStdString();
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM tOperadores")), 1001);
  Seleccionar(v, 1, 1);
  VerResultados(v);
  VerDetalles(v);
  CopiarDeclaracion(v);
  BorrarDeclaracion(v);
  Seleccionar(v, 1, 1);
  const QString envio = EnviarTelematica(v);
  // More records, enough for a CD.
  v = Importar(v, ArchivoRegistros(22997, {}, 1000), {22997, 22997, 22997, 0, 0});
  ASSERT_NE(v, nullptr);
  v = ImprimirYGrabarCD(v);
  ASSERT_NE(v, nullptr);
  Capturar(QStringLiteral("declaraciones"));
  v->close();
  Procesar();
  ASSERT_EQ(ventana_->AreaDocumentos()->subWindowList().size(), 0);
  // Every record correct and the totals matching: no message.
  ValidarFichero(envio, {1002, 1002, 1002, 0, 0});

  const QString copia = bases_.Ruta(QStringLiteral("copia.mdb"));
  HacerCopia(copia);
  BorrarDeclarante();
  RestaurarCopia(copia);
  EXPECT_EQ(Contar(QStringLiteral("SELECT count(*) FROM TDeclaraciones")), 2);
  std::printf("[ journey ] %s: %lld ms\n", GetParam().nombre,
              static_cast<long long>(reloj.elapsed()));
}

// The same journey with a return of 100,000 records, timed step by step; run
// on demand (M718_RECORRIDO_GRANDE=1), as it takes a while.
TEST_P(Recorrido, AYearOf100000Records) {
  if (GetParam().base != 0 || qEnvironmentVariable("M718_RECORRIDO_GRANDE") != u"1")
    GTEST_SKIP() << "M718_RECORRIDO_GRANDE=1 runs it";
  constexpr int kRegistros = 100000;
  QElapsedTimer reloj;
  const auto paso = [&reloj](const char* nombre) {
    std::printf("[ step ] %-28s %7lld ms\n", nombre, static_cast<long long>(reloj.restart()));
  };
  PrimerArranque();
  CrearDeclarante();
  QWidget* v = AbrirDeclaraciones();
  ASSERT_NE(v, nullptr);
  CrearDeclaracion(v, 1, 1, "mensual");
  const QString archivo = ArchivoRegistros(kRegistros, {});
  reloj.start();
  v = Importar(v, archivo, {kRegistros, kRegistros, kRegistros, 0, 0});
  ASSERT_NE(v, nullptr);
  paso("import");
  Seleccionar(v, 1, 1);
  Pulsar(v, "cmdEditarDeclarados");
  ASSERT_EQ(NombreActiva(), QStringLiteral("frmDeclarados_718"));
  paso("records list");
  Activa()->close();
  Procesar();
  v = AbrirDeclaraciones();
  Seleccionar(v, 1, 1);
  reloj.restart();
  Pulsar(v, "cmdResultados");
  paso("results");
  Pulsar(v, "cmdCerrarRtados");
  QStringList partes;
  Contestar("cmdAceptar");  // the split into parts
  CuandoAparezca(QStringLiteral("frmSelFichero_718"),
                 [](QWidget* w) { Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click(); });
  reloj.restart();
  Pulsar(v, "cmdEnvTel");
  paso("telematic files");
  partes = QDir(RutaTelematica).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(partes.size(), (kRegistros + 7998) / 7999);
  v->close();
  Procesar();
  reloj.restart();
  // The first part validates clean. The later ones are complementary
  // returns of the return itself, and the validation refuses a previous
  // return that is not older than the one presented (fault 86 on their
  // declarant record, the rest ignored).
  int validados = 0;
  for (const QString& parte : partes) {
    const int registros = std::min(7999, kRegistros - validados);
    ValidarFichero(QDir(RutaTelematica).filePath(parte),
                   validados == 0
                       ? std::vector<int>{registros + 1, registros + 1, registros + 1, 0, 0}
                       : std::vector<int>{registros + 1, registros + 1, 0, registros, 1});
    validados += registros;
  }
  paso("validation of the parts");
}

INSTANTIATE_TEST_SUITE_P(EnCadaIdioma, Recorrido,
                         ::testing::Values(Idioma{"Castellano", "cmdCastellano", "C", 0},
                                           Idioma{"Euskera", "cmdEuskara", "C", 10000}),
                         [](const auto& prueba) { return std::string(prueba.param.nombre); });

}  // namespace
