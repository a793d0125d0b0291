#pragma once
// A record of each book typed into the records window as a user types it:
// the list's new-record command, the declared party's boxes, the book and
// the codes chosen from their pop-up lists, the invoice's dates and amounts,
// the own data on the second tab, and Guardar. The window is the records
// window showing its list, however it was reached (opened by name or from
// the returns window); the functions keep no state, so that a fixture or a
// journey through the main window uses them alike. Amounts are held in
// hundredths and dates as dates, so that a caller can check the boxes and
// the stored columns against the values typed; amounts are typed in the
// regional format of the moment. Each book's TeclearRegistro gives the key of
// the record saved; a record the editor finds faults in leaves the fault
// list open, which fails the test (Modales.h). With Tecleo::SoloTeclas set
// the same steps are made with the keyboard alone.

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <cstdint>
#include <cstdlib>

#include <gtest/gtest.h>

#include "program/records/TablaDeclarados.h"
#include "program/shell/controles/CajaFecha.h"
#include "program/shell/listas/ElementosLista.h"
#include "tests/support/Plazos.h"
#include "tests/support/program/Modales.h"
#include "tests/support/program/Teclas.h"

namespace Prueba {

// What every book shares: the declared party and the invoice details. A
// code left empty is not chosen, a null date not typed.
struct DatosComunes {
  QString nif;
  QString representante;
  QString nombre;
  QString pais;
  QString claveIdentificacion;  // the kind of identification in the country of residence
  QString nifResidencia;
  QString libro;
  QString claveOperacion;
  QDate expedicion{2014, 1, 15};
  QDate operacion;
  int64_t base = 100050;
  int64_t tipo = 2100;  // the rate, 21 %, in hundredths as the amounts
  int64_t cuota = 21011;
  int64_t total = 121061;
  QString idFactura;
  QString numeroRegistro;
};

// Book E, issued invoices, with the collection data of a cash-criterion key.
struct RegistroE {
  DatosComunes comun{.nif = QStringLiteral("11111111H"),
                     .nombre = QStringLiteral("CLIENTE EMITIDAS"),
                     .libro = QStringLiteral("E"),
                     .claveOperacion = QStringLiteral("Z"),  // cash criterion
                     .operacion = {2014, 1, 10},
                     .idFactura = QStringLiteral("E-2014-1")};
  int32_t facturas = 3;
  int32_t registros = 1;
  QString inicial = QStringLiteral("E-2014-1");
  QString final = QStringLiteral("E-2014-3");
  int64_t tipoRecargo = 520;
  int64_t cuotaRecargo = 5203;
  QString situacion = QStringLiteral("6");  // a property in Bizkaia
  QString referencia = QStringLiteral("1234567AB1234C0001DE");
  QDate fechaCobro{2014, 1, 20};
  int64_t importeCobro = 121061;
  QString medioCobro = QStringLiteral("T");  // by transfer, into this account
  QString cuentaCobro = QStringLiteral("ES7620770024003102575766");
  QString marcaCaja = QStringLiteral("S");
};

// Book R, received invoices; the payment data only with a cash-criterion key.
struct RegistroR {
  DatosComunes comun{.nif = QStringLiteral("22222222J"),
                     .representante = QStringLiteral("87654321X"),
                     .nombre = QStringLiteral("PROVEEDOR RECIBIDAS"),
                     .libro = QStringLiteral("R"),
                     .expedicion = {2014, 1, 8},
                     .base = 250000,
                     .cuota = 52500,
                     .total = 302500,
                     .idFactura = QStringLiteral("R-77"),
                     .numeroRegistro = QStringLiteral("12")};
  int32_t facturas = 1;
  int32_t registros = 1;
  QString inicial = QStringLiteral("R-77");
  int64_t deducible = 52500;
  QDate fechaPago;
  int64_t importePago = 0;
  QString medioPago;
  QString cuentaPago;
  QString marcaCaja;
};

// Book I, investment goods.
struct RegistroI {
  DatosComunes comun{.nif = QStringLiteral("33333333P"),
                     .nombre = QStringLiteral("PROVEEDOR BIENES"),
                     .libro = QStringLiteral("I"),
                     .expedicion = {2014, 1, 3},
                     .base = 1200000,
                     .cuota = 252000,
                     .total = 1452000,
                     .idFactura = QStringLiteral("I-5")};
  QString prorrata = QStringLiteral("80");
  int64_t regularizacion = 12050;
  QString entrega = QStringLiteral("ENTREGA 1");
  int64_t regularizacionEntrega = 3000;
  QDate inicioUso{2014, 1, 7};
  QString bien = QStringLiteral("MAQUINA FRESADORA");
};

// Book U, certain intra-community operations.
struct RegistroU {
  DatosComunes comun{.nombre = QStringLiteral("OPERADOR INTRACOMUNITARIO"),
                     .pais = QStringLiteral("FR"),
                     .claveIdentificacion = QStringLiteral("2"),  // VAT number
                     .nifResidencia = QStringLiteral("FR40303265045"),
                     .libro = QStringLiteral("U"),
                     .expedicion = {2014, 1, 22},
                     .base = 75025,
                     .tipo = 0,
                     .cuota = 0,
                     .total = 75025,
                     .idFactura = QStringLiteral("U-3")};
  QString tipoOperacion = QStringLiteral("A");
  QString claveDeclarado = QStringLiteral("D");
  QString estado = QStringLiteral("FR");
  QString plazo = QStringLiteral("30");
  QString bienes = QStringLiteral("PIEZAS EN DEPOSITO");
  QString direccion = QStringLiteral("RUE DE LA PAIX 1");
  QString poblacion = QStringLiteral("PARIS");
  QString codigoPostal = QStringLiteral("75002");
  QString otros = QStringLiteral("ALBARAN 15");
};

namespace Tecleo {

inline void Procesar() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

template <class T = QWidget>
T* En(QWidget* padre, const char* nombre) {
  T* hijo = padre->findChild<T*>(QLatin1String(nombre));
  EXPECT_NE(hijo, nullptr) << nombre;
  return hijo;
}

// The record editor, or the list, the records window shows now.
inline QWidget* Datos(QWidget* ventana) { return En(ventana, "ctrdatos"); }
// The own-data editor of the book chosen.
inline QWidget* DatosPropios(QWidget* ventana) { return En(Datos(ventana), "ctrdatosdet"); }

// An amount in hundredths as the user types it: the regional decimal point,
// no group separators.
inline QString TextoImporte(int64_t centesimas) {
  const int64_t valor = std::abs(centesimas);
  const QLocale regional;
  return (centesimas < 0 ? regional.negativeSign() : QString()) + QString::number(valor / 100) +
         regional.decimalPoint() + QStringLiteral("%1").arg(valor % 100, 2, 10, QLatin1Char('0'));
}
// How a date box shows a date: in the order of its mask, which is the
// language's (year first in Basque).
inline QString FormatoFecha(const CajaFecha* caja) {
  return caja->Mask().startsWith(QStringLiteral("####")) ? QStringLiteral("yyyy/MM/dd")
                                                         : QStringLiteral("dd/MM/yyyy");
}

// With it set, every step is made with keys only, as a user without a mouse
// makes it: the focus is moved to a control by Tab, a box is typed over
// after Ctrl+A, a picker is opened with Enter and its list walked with the
// arrows, a button is pressed with Enter and Guardar with its access key.
inline bool& SoloTeclas() {
  static bool solo = false;
  return solo;
}

// Tab from the focus on until `control` has it; fails the test when the
// keyboard never reaches it.
inline bool IrA(QWidget* control) {
  if (!control) return false;
  QStringList camino;
  // The window is active again once a modal or a progress window before it
  // has closed, as on screen.
  if (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible())
    Activar(control->window());
  for (int i = 0; i < 150; ++i) {
    QWidget* foco = QApplication::focusWidget();
    if (foco == control) return true;
    if (!foco) break;
    if (i < 40) camino << foco->objectName();
    QTest::keyClick(foco, Qt::Key_Tab);
    Procesar();
  }
  ADD_FAILURE() << "Tab never reaches " << control->objectName().toStdString() << " from "
                << camino.join(u' ').toStdString();
  return false;
}

// Types `texto` into a box over what it held and leaves it by Tab. The
// window is made active first, as it is again on screen once a modal window
// before has closed.
inline void Escribir(QWidget* caja, const QString& texto) {
  if (!caja) return;
  if (SoloTeclas()) {
    if (texto.isEmpty() || !IrA(caja)) return;
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, Qt::Key_Tab);
    Procesar();
    return;
  }
  Activar(caja->window());
  caja->setFocus(Qt::MouseFocusReason);
  if (auto* linea = qobject_cast<QLineEdit*>(caja)) {
    linea->selectAll();
    linea->del();
    linea->home(false);
  } else if (auto* varias = qobject_cast<QPlainTextEdit*>(caja)) {
    varias->selectAll();
  }
  Teclear(caja, texto);
  Pulsar(caja, Qt::Key_Tab, QStringLiteral("\t"));
  Procesar();
}
inline void Escribir(QWidget* padre, const char* caja, const QString& texto) {
  Escribir(En(padre, caja), texto);
}
inline void EscribirImporte(QWidget* padre, const char* caja, int64_t centesimas) {
  Escribir(padre, caja, TextoImporte(centesimas));
}
// A date is typed as its digits; the box puts the separators.
inline void EscribirFecha(QWidget* padre, const char* caja, const QDate& fecha) {
  auto* destino = En<CajaFecha>(padre, caja);
  if (destino && fecha.isValid())
    Escribir(destino, fecha.toString(FormatoFecha(destino)).remove(u'/'));
}

// Chooses the entry of `codigo` in the pop-up list the picker opens, with
// Enter, as the user does; nothing when the code is empty.
inline void Elegir(QAbstractButton* picker, const QString& codigo) {
  if (!picker || codigo.isEmpty()) return;
  if (SoloTeclas()) {
    if (!IrA(picker)) return;
    CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [codigo](QWidget* w) {
      auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("lsvLista"));
      QTest::keyClick(lista, Qt::Key_Home);
      for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        if (lista->currentItem() && CodigoElemento(lista->currentItem()) == codigo) {
          QTest::keyClick(lista, Qt::Key_Return);
          return;
        }
        QTest::keyClick(lista, Qt::Key_Down);
      }
      ADD_FAILURE() << "no entry " << codigo.toStdString();
      QTest::keyClick(lista, Qt::Key_Escape);
    });
    QTest::keyClick(picker, Qt::Key_Return);
    Procesar();
    return;
  }
  CuandoAparezca(QStringLiteral("frmContenedorLista_718"), [codigo](QWidget* w) {
    auto* lista = w->findChild<QTreeWidget*>(QStringLiteral("lsvLista"));
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
      if (CodigoElemento(lista->topLevelItem(i)) == codigo) {
        lista->setCurrentItem(lista->topLevelItem(i));
        PulsarEnter(lista);
        return;
      }
    ADD_FAILURE() << "no entry " << codigo.toStdString();
    w->close();
  });
  Activar(picker->window());
  QTest::mouseClick(picker, Qt::LeftButton);
  Procesar();
}
inline void Elegir(QWidget* padre, const char* picker, const QString& codigo) {
  Elegir(En<QAbstractButton>(padre, picker), codigo);
}

inline void Clic(QWidget* padre, const char* boton) {
  auto* destino = En<QAbstractButton>(padre, boton);
  if (!destino) return;
  if (SoloTeclas()) {
    if (!IrA(destino)) return;
    QTest::keyClick(destino, Qt::Key_Return);
    Procesar();
    return;
  }
  Activar(destino->window());
  QTest::mouseClick(destino, Qt::LeftButton);
  Procesar();
}

// Clicks the tab `indice` of the record editor.
inline void ElegirPestana(QWidget* editor, int indice) {
  auto* pestanas = En<QTabBar>(editor, "SSTab1");
  if (!pestanas) return;
  if (SoloTeclas()) {
    if (!IrA(pestanas)) return;
    for (int i = 0; i < pestanas->count() && pestanas->currentIndex() != indice; ++i)
      QTest::keyClick(pestanas, pestanas->currentIndex() < indice ? Qt::Key_Right : Qt::Key_Left);
    Procesar();
    return;
  }
  Activar(pestanas->window());
  QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(indice).center());
  Procesar();
}

// The list's new-record command, then the declared party and the invoice
// tab; the own data's tab is left selected.
inline void EmpezarRegistro(QWidget* ventana, const DatosComunes& f) {
  Clic(Datos(ventana), "cmdCrearDeclarado");
  QWidget* editor = Datos(ventana);
  Escribir(editor, "txtNIF", f.nif);
  Escribir(editor, "txtNifRepLegal", f.representante);
  Escribir(editor, "txtNombre", f.nombre);
  Elegir(editor, "picPais", f.pais);
  Elegir(editor, "picClave", f.claveIdentificacion);
  Escribir(editor, "txtNoIDFiscal", f.nifResidencia);
  Elegir(editor, "picLibro", f.libro);
  Elegir(editor, "picOpe", f.claveOperacion);
  EscribirFecha(editor, "txtFechaExp", f.expedicion);
  EscribirFecha(editor, "txtFechaOpe", f.operacion);
  Escribir(editor, "txtIDFac", f.idFactura);
  Escribir(editor, "txtNumReg", f.numeroRegistro);
  EscribirImporte(editor, "cnuBaseImp", f.base);
  EscribirImporte(editor, "cnuTipoImp", f.tipo);
  EscribirImporte(editor, "cnuCuota", f.cuota);
  EscribirImporte(editor, "cnuImpFac", f.total);
  ElegirPestana(editor, 1);
}

// Guardar: the list comes back with the record selected, whose key is given;
// 0, failing the test, when the editor stays (a record with faults).
inline int32_t Guardar(QWidget* ventana) {
  if (SoloTeclas()) {
    // Alt and the letter marked in Guardar's caption, from the box in use.
    const QString rotulo = En<QAbstractButton>(Datos(ventana), "cmdGuardar")->text();
    const qsizetype marca = rotulo.indexOf(u'&');
    EXPECT_GE(marca, 0) << "Guardar has an access key";
    if (marca >= 0) {
      if (!QApplication::focusWidget() || !QApplication::focusWidget()->isVisible())
        Activar(ventana->window());
      QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ventana,
                      static_cast<Qt::Key>(rotulo[marca + 1].toUpper().unicode()), Qt::AltModifier);
      // The list comes back once the button's animated press has ended;
      // whether it did is checked below.
      static_cast<void>(QTest::qWaitFor(
          [ventana] { return ventana->findChild<QTableView*>(QStringLiteral("lsvDeclarados")); },
          Prueba::Plazo(3000)));
      Procesar();
    }
  } else {
    Clic(Datos(ventana), "cmdGuardar");
  }
  auto* lista = ventana->findChild<QTableView*>(QStringLiteral("lsvDeclarados"));
  EXPECT_NE(lista, nullptr) << "the save went back to the list";
  return lista ? lista->currentIndex().data(TablaDeclarados::kRolClave).toInt() : 0;
}

}  // namespace Tecleo

inline int32_t TeclearRegistro(QWidget* ventana, const RegistroE& r) {
  using namespace Tecleo;
  EmpezarRegistro(ventana, r.comun);
  QWidget* propios = DatosPropios(ventana);
  Escribir(propios, "cnuNOFAC", QString::number(r.facturas));
  Escribir(propios, "cnuNOREG", QString::number(r.registros));
  Escribir(propios, "txtIIA", r.inicial);
  Escribir(propios, "txtIFR", r.final);
  EscribirImporte(propios, "cnuTRE", r.tipoRecargo);
  EscribirImporte(propios, "cnuCRE", r.cuotaRecargo);
  Elegir(propios, "picSi", r.situacion);
  Escribir(propios, "txtRefCat", r.referencia);
  EscribirFecha(propios, "txtFMC", r.fechaCobro);
  EscribirImporte(propios, "cnuIC", r.importeCobro);
  Elegir(propios, "picMC", r.medioCobro);
  Escribir(propios, "txtMC_CC", r.cuentaCobro);
  Elegir(propios, "picMAR", r.marcaCaja);
  return Guardar(ventana);
}

inline int32_t TeclearRegistro(QWidget* ventana, const RegistroR& r) {
  using namespace Tecleo;
  EmpezarRegistro(ventana, r.comun);
  QWidget* propios = DatosPropios(ventana);
  Escribir(propios, "cnuNOFAC", QString::number(r.facturas));
  Escribir(propios, "cnuNOREG", QString::number(r.registros));
  Escribir(propios, "txtIIA", r.inicial);
  EscribirImporte(propios, "cnuCD", r.deducible);
  if (r.fechaPago.isValid()) {
    EscribirFecha(propios, "txtFMP", r.fechaPago);
    EscribirImporte(propios, "cnuIP", r.importePago);
    Elegir(propios, "picMP", r.medioPago);
    Escribir(propios, "txtMP_CC", r.cuentaPago);
    Elegir(propios, "picMAR", r.marcaCaja);
  }
  return Guardar(ventana);
}

inline int32_t TeclearRegistro(QWidget* ventana, const RegistroI& r) {
  using namespace Tecleo;
  EmpezarRegistro(ventana, r.comun);
  QWidget* propios = DatosPropios(ventana);
  Escribir(propios, "txtPAD", r.prorrata);
  EscribirImporte(propios, "cnuRAD", r.regularizacion);
  Escribir(propios, "txtIDE", r.entrega);
  EscribirImporte(propios, "cnuRADE", r.regularizacionEntrega);
  EscribirFecha(propios, "txtFIU", r.inicioUso);
  Escribir(propios, "txtIDBIEN", r.bien);
  return Guardar(ventana);
}

inline int32_t TeclearRegistro(QWidget* ventana, const RegistroU& r) {
  using namespace Tecleo;
  EmpezarRegistro(ventana, r.comun);
  QWidget* propios = DatosPropios(ventana);
  Elegir(propios, "picTOI", r.tipoOperacion);
  Elegir(propios, "picCD", r.claveDeclarado);
  Elegir(propios, "picCEM", r.estado);
  Escribir(propios, "txtPDE", r.plazo);
  Escribir(propios, "txtDESBIEN", r.bienes);
  Escribir(propios, "txtDOI", r.direccion);
  Escribir(propios, "txtPOI", r.poblacion);
  Escribir(propios, "txtCP", r.codigoPostal);
  Escribir(propios, "txtOFOD", r.otros);
  return Guardar(ventana);
}

}  // namespace Prueba
