#pragma once
// The import and file-validation windows on fresh databases: declarant 1
// ("12345678Z") with its return 1 (January 2014, monthly) current and aimed
// at by the run state, a folder for the record files, the returns window
// stood in for, and the helpers a test needs to choose a file, read the
// windows' counters and answer their messages.

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

#include "program/output/ejecucion/ArchivoErrores.h"
#include "program/output/ejecucion/ArchivosEjecucion.h"
#include "program/output/ejecucion/Modelos.h"
#include "program/output/ejecucion/cImportacion.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cDeclarante.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/returns/frmDeclaraciones_718.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/arranque/ModelosCompartidos.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/principal/cGeneral.h"
#include "program/shell/seleccion/cSelFichero.h"
#include "program/shell/ventanas/RegistroVentanas.h"
#include "program/shell/ventanas/VentanaMDI.h"
#include "tests/support/BasesPrueba.h"
#include "tests/support/LineasPrueba.h"
#include "tests/support/program/ArchivosPrueba.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/VentanaPrograma.h"

namespace Prueba {

// Presses the progress window's Cancelar during a run, as a user who watches
// its bar does: at the first step that shows line `linea` or a later one.
// `alPulsar` runs just before, to read the windows as the user then sees
// them. From then on the steps of the bar are counted until the window
// hides: a run that obeys Cancelar finishes the step it is in and takes no
// other.
class CancelarEnCurso : public QObject {
 public:
  void CancelarEnLinea(int linea, std::function<void()> alPulsar) {
    frmBarraDeProgreso_718& barra = BarraDeProgreso();
    connect(barra.bpgGeneral(), &QProgressBar::valueChanged, this,
            [this, linea, alPulsar = std::move(alPulsar)](int valor) {
              if (pulsado || valor < linea) return;
              pulsado = true;
              if (alPulsar) alPulsar();
              Cancelar();
            });
  }
  bool pulsado = false;
  int pasos = 0;
  bool oculta = false;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override {
    if (evento->type() == QEvent::Hide) oculta = true;
    return QObject::eventFilter(objeto, evento);
  }

 private:
  void Cancelar() {
    frmBarraDeProgreso_718& barra = BarraDeProgreso();
    connect(barra.bpgGeneral(), &QProgressBar::valueChanged, this, [this] {
      if (!oculta) ++pasos;
    });
    barra.installEventFilter(this);
    Hijo<QPushButton>(&barra, QStringLiteral("cmdCancelar"))->click();
  }
};

}  // namespace Prueba

class VentanasEjecucionPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    RutaMdbMod = bases_.mod();
    RutaMdbLec = bases_.lec();
    // Every column filled, as the program stores a declarant: leaving a
    // window loads it again.
    bases_.EjecutarMod(QStringLiteral(
        "INSERT INTO TDeclarante (CSDE, dni_cifd, nombred, viad, domiciliod, numerod, letrad, "
        "escalerad, pisod, manod, codpostald, municipiod, telefonod, nombrepd, telefonopd, "
        "nrep) VALUES (1, '12345678Z', 'DECLARANTE DE PRUEBA', 'CL', 'MAYOR', 0, '', '', '', "
        "'', 1001, 'GASTEIZ', '', '', '', '')"));
    bases_.CrearDeclaraciones({1});
    cImportacion& estado = objImportacion();
    estado.Estatal = false;
    estado.ExisDte = false;
    estado.RecDeclaracion = false;
    estado.ResultImp = 0;
    estado.ImpAct = 0;
    estado.DescartarTotales();
    estado.OpeDeImp = 2;
    estado.CodDecla = 1;
    estado.CodDte = 1;
    estado.Ejercicio = 2014;
    estado.Periodo = 1;
    estado.Periodicidad = 1;
    cDeclarante& declarante = objDeclarante();
    declarante.CODDEC = 1;
    declarante.NIF = QStringLiteral("12345678Z");
    declarante.nombre = QStringLiteral("DECLARANTE DE PRUEBA");
    cListaDeclaraciones& declaracion = objListaDeclaraciones();
    declaracion.CodDecla = 1;
    declaracion.Ejercicio = 2014;
    declaracion.Periodo = 1;
    declaracion.Periodicidad = QStringLiteral("1");
    declaracion.Complementaria.clear();
    declaracion.Sustitutiva = QStringLiteral("S");
    declaracion.SECDECI = 1;
    declaracion.Modo = cListaDeclaraciones::kDeclarados;
    // The returns window is another folder's: a bare window of its name
    // shows that it was opened.
    RegistroVentanas::Registrar(QStringLiteral("frmDeclaraciones_718"),
                                [](QWidget* padre) { return new QWidget(padre); });
    QFile::remove(QDir(CarpetaArchivosPrograma()).filePath(ArchivoErrores::kNombre));
  }
  void TearDown() override {
    // Gone without the close box, whose way back a test asks for itself.
    delete ventana_.data();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("frmDeclaraciones_718")) delete w;
    Prueba::DevolverVentana<frmDeclaraciones_718>("frmDeclaraciones_718");
    RutaMdbMod.clear();
    RutaMdbLec.clear();
    objSelFichero().RutaPorDefecto.clear();
  }

  // Opens the window `nombre` on the record file made of `lineas`.
  QWidget* Abrir(const char* nombre, const QStringList& lineas) {
    objSelFichero().RutaPorDefecto = Archivo(lineas);
    ventana_ = MostrarVentana(QString::fromLatin1(nombre));
    return ventana_;
  }
  QString Archivo(const QStringList& lineas, const QString& nombre = QStringLiteral("LR14.txt")) {
    return Prueba::EscribirArchivo(carpeta_.filePath(nombre), lineas);
  }
  QByteArray Errores() const {
    return Prueba::LeerBytes(QDir(CarpetaArchivosPrograma()).filePath(ArchivoErrores::kNombre));
  }
  int Guardados() const {
    return bases_.ConsultarMod(QStringLiteral("SELECT count(*) FROM tOperadores")).toInt();
  }
  QString Texto(const char* control) const {
    const QString nombre = QString::fromLatin1(control);
    if (auto* etiqueta = ventana_->findChild<QLabel*>(nombre)) return etiqueta->text();
    if (auto* caja = ventana_->findChild<QLineEdit*>(nombre)) return caja->text();
    if (auto* boton = ventana_->findChild<QAbstractButton*>(nombre)) return boton->text();
    ADD_FAILURE() << control;
    return {};
  }
  // The five counters: lines, records, correct, ignored, faulty.
  std::vector<int> Contadores() const {
    std::vector<int> valores;
    for (const char* c :
         {"labelNoTotal", "labelOpeNoTotal", "labelOpeNoImp", "lblOpeNoIgn", "labelOpeNoErr"})
      valores.push_back(Texto(c).toInt());
    return valores;
  }
  QPushButton* Boton(const char* nombre) const {
    return Prueba::Hijo<QPushButton>(ventana_, QString::fromLatin1(nombre));
  }
  // Chooses `ruta` with the file-choice control's browse button.
  void Elegir(const QString& ruta) {
    Prueba::CuandoAparezca(QStringLiteral("cdbExplorador"), [ruta](QWidget* w) {
      // As a user types the name: the file the dialog opened on is no
      // longer selected in its lists.
      for (QAbstractItemView* vista : w->findChildren<QAbstractItemView*>())
        if (vista->selectionModel()) vista->selectionModel()->clearSelection();
      Prueba::Hijo<QLineEdit>(w, QStringLiteral("fileNameEdit"))->setText(ruta);
      static_cast<QDialog*>(w)->accept();
    });
    Boton("cmdExplorar")->click();
  }
  // Answers the next message box with Aceptar, keeping its text and title.
  void AceptarMensaje() { AceptarMensajes(1); }
  // Aceptar to the next `n` message boxes in turn (a replace question, then
  // the end of the run); mensaje_ keeps the last one's text.
  void AceptarMensajes(int n) {
    Prueba::CuandoAparezca(QStringLiteral("frmMsgBox_718"), [this, n](QWidget* w) {
      mensaje_ = Prueba::Hijo<QPlainTextEdit>(w, QStringLiteral("txtMensaje"))->toPlainText();
      tituloMensaje_ = Prueba::Hijo<QLabel>(w, QStringLiteral("lblTitulo"))->text();
      if (n > 1) AceptarMensajes(n - 1);
      Prueba::Hijo<QPushButton>(w, QStringLiteral("cmdAceptar"))->click();
    });
  }
  // Runs the queued closing of the window, if any.
  static void Esperar() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  bool Cerrada() const { return !ventana_ || !ventana_->isVisible(); }

  Prueba::BasesPrueba bases_;
  QTemporaryDir carpeta_;
  QPointer<QWidget> ventana_;
  QString mensaje_, tituloMensaje_;
};
