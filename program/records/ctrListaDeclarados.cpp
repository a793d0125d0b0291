#include "program/records/ctrListaDeclarados.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

#include <array>
#include <numeric>
#include <string_view>

#include "library/data/TablasUsuario.h"
#include "program/records/Modelos.h"
#include "program/records/SeleccionTabla.h"
#include "program/records/TablaDeclarados.h"
#include "program/records/cDeclarado.h"
#include "program/resources/TablaCadenas.h"
#include "program/returns/FilasEliminadas.h"
#include "program/returns/Modelos.h"
#include "program/returns/cListaDeclaraciones.h"
#include "program/shell/arranque/Globales.h"
#include "program/shell/controles/Estilo.h"
#include "program/shell/controles/Forma.h"
#include "program/shell/controles/Twips.h"
#include "program/shell/dialogos/frmBarraDeProgreso_718.h"
#include "program/shell/fallos/GestionarError.h"
#include "program/shell/principal/MenusMDI718.h"
#include "program/shell/ventanas/TeclasTrabajo.h"

namespace {

const QString kNombre = QStringLiteral("ctrListaDeclarados");

// Column widths of the list, in twips, in the model's column order: the key
// (hidden), the picture, NIF, name, book, operation and amount. The name
// column holds its Basque heading whole; the amount column takes a record's
// largest amount, eleven whole digits and a sign.
constexpr int kAnchoImporte = 1950;
constexpr std::array<int, TablaDeclarados::kColumnas> kAnchos = {0,    250,  1200,         3800,
                                                                 1550, 1650, kAnchoImporte};
constexpr int kIzquierdaLista = 40;
constexpr int kArribaTitulos = 60;
constexpr int kAltoTitulo = 285;
constexpr int kArribaLista = kArribaTitulos + kAltoTitulo;
constexpr int kAltoFila = 270;
// Nine rows fit; from the tenth on the list needs its scroll bar.
constexpr int kFilasALaVista = 9;
constexpr int kAltoLista = kFilasALaVista * kAltoFila + 30;
constexpr int kArribaBotones = kArribaLista + kAltoLista + 150;
constexpr int kAnchoBoton = 1200;
constexpr int kAltoBoton = 375;
constexpr int kAncho = 10680;
constexpr int kAlto = kArribaBotones + kAltoBoton + 60;
// Progress is shown, and a cancel heard, once per this many rows.
constexpr int kPasoProgreso = 100;

// A heading: its label and its box over the same place.
void Colocar(QLabel* etiqueta, Forma* caja, int izquierda, int ancho) {
  const QRect r = RectanguloTwips(izquierda, kArribaTitulos, ancho, kAltoTitulo);
  etiqueta->setGeometry(r);
  caja->setGeometry(r);
}

void PonerAncho(QWidget* w, int anchoTwips) { w->resize(Pixeles(anchoTwips), w->height()); }

}  // namespace

ctrListaDeclarados::ctrListaDeclarados(QWidget* contenedor) : QWidget(contenedor) {
  setFixedSize(Pixeles(kAncho), Pixeles(kAlto));
  const auto forma = [this](const char* nombre) {
    auto* f = new Forma(this);
    f->setObjectName(QString::fromLatin1(nombre));
    return f;
  };
  const auto etiqueta = [this](const char* nombre) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromLatin1(nombre));
    return l;
  };
  const auto boton = [this](const char* nombre, int orden) {
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(nombre));
    const int izquierda = orden < 3 ? kIzquierdaLista + orden * (kAnchoBoton + 120)
                                    : kIzquierdaLista + 10420 - kAnchoBoton;
    b->setGeometry(RectanguloTwips(izquierda, kArribaBotones, kAnchoBoton, kAltoBoton));
    return b;
  };
  shpMarco1_3_ = forma("shpMarco1_3");
  shpMarco1_3_->setGeometry(RectanguloTwips(kIzquierdaLista - 15, kArribaTitulos - 30, 10000,
                                            kAltoTitulo + kAltoLista + 60));
  shpNifLista_ = forma("shpNifLista");
  shpNombreLista_ = forma("shpNombreLista");
  shpCDTL_ = forma("shpCDTL");
  shpCDO_ = forma("shpCDO");
  shpImporteOpe_ = forma("shpImporteOpe");
  lblNifLista_ = etiqueta("lblNifLista");
  lblNombreLista_ = etiqueta("lblNombreLista");
  lblCDTL_ = etiqueta("lblCDTL");
  lblCDO_ = etiqueta("lblCDO");
  lblImporteOpe_ = etiqueta("lblImporteOpe");
  for (QLabel* titulo : {lblNifLista_, lblNombreLista_, lblCDTL_}) {
    titulo->installEventFilter(this);
    titulo->setCursor(Qt::PointingHandCursor);
  }

  tabla_ = new TablaDeclarados(this);
  lsvDeclarados_ = new QTableView(this);
  lsvDeclarados_->setObjectName(QStringLiteral("lsvDeclarados"));
  lsvDeclarados_->setModel(tabla_);
  lsvDeclarados_->setGeometry(RectanguloTwips(kIzquierdaLista, kArribaLista, 9970, kAltoLista));
  lsvDeclarados_->horizontalHeader()->hide();
  lsvDeclarados_->verticalHeader()->hide();
  // Every row equally high, so the view never measures the rows.
  lsvDeclarados_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lsvDeclarados_->verticalHeader()->setMinimumSectionSize(1);
  lsvDeclarados_->verticalHeader()->setDefaultSectionSize(Pixeles(kAltoFila));
  lsvDeclarados_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  lsvDeclarados_->horizontalHeader()->setMinimumSectionSize(0);
  lsvDeclarados_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lsvDeclarados_->setSelectionBehavior(QAbstractItemView::SelectRows);
  lsvDeclarados_->setSelectionMode(QAbstractItemView::SingleSelection);
  lsvDeclarados_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lsvDeclarados_->setShowGrid(false);
  lsvDeclarados_->setWordWrap(false);
  // The picture's column is too narrow for its text: the text is cut, not
  // shortened with dots.
  lsvDeclarados_->setTextElideMode(Qt::ElideNone);
  lsvDeclarados_->setIconSize(QSize(16, 16));
  // Tab (and Enter, which the window turns into Tab) leaves the list for the
  // next field instead of moving along the row.
  lsvDeclarados_->setTabKeyNavigation(false);
  connect(lsvDeclarados_, &QAbstractItemView::doubleClicked, this,
          [this] { Atender("lsvDeclarados_DblClick", [this] { cmdEditar_Click(); }); });

  cmdCrearDeclarado_ = boton("cmdCrearDeclarado", 0);
  cmdEditar_ = boton("cmdEditar", 1);
  cmdBorrar_ = boton("cmdBorrar", 2);
  cmdCerrar_ = boton("cmdCerrar", 3);
  SalidaConEsc(cmdCerrar_);
  connect(cmdCrearDeclarado_, &QPushButton::clicked, this,
          [this] { Atender("cmdCrearDeclarado_Click", [this] { cmdCrearDeclarado_Click(); }); });
  connect(cmdEditar_, &QPushButton::clicked, this,
          [this] { Atender("cmdEditar_Click", [this] { cmdEditar_Click(); }); });
  connect(cmdBorrar_, &QPushButton::clicked, this,
          [this] { Atender("cmdBorrar_Click", [this] { cmdBorrar_Click(); }); });
  connect(cmdCerrar_, &QPushButton::clicked, this,
          [this] { Atender("cmdCerrar_Click", [this] { cmdCerrar_Click(); }); });
  AplicarEstilo(this);
}

template <class F>
void ctrListaDeclarados::Atender(const char* evento, F&& cuerpo) {
  const QString lugar = kNombre + u'.' + QLatin1String(evento);
  AtenderEvento(kNombre, lugar, std::forward<F>(cuerpo),
                [this, lugar](const Kendrum::Fallo& f) { FilaEliminada(lugar, f); });
}

void ctrListaDeclarados::FilaEliminada(const QString& lugar, const Kendrum::Fallo& fallo) {
  Kendrum::Fallo aviso = fallo;
  if (fallo.Tabla() == Kendrum::kTablaDeclarados) {
    // A record gone alone: the list without it. Should its return be gone
    // too, that is what the user is told.
    try {
      RellenarListaDeclarados();
      InformarFilaEliminada(kNombre, lugar, fallo, false);
      return;
    } catch (const Kendrum::Fallo& f) {
      if (!EsFilaEliminada(f)) throw;
      aviso = f;
    }
  }
  InformarFilaEliminada(kNombre, lugar, aviso, false);
  // No return left to list the records of.
  emit descarga(ModoDescarga::Cerrar);
}

void ctrListaDeclarados::showEvent(QShowEvent* evento) {
  QWidget::showEvent(evento);
  // A control is made anew for every showing of the list: it fills once.
  if (mostrado_) return;
  mostrado_ = true;
  Atender("UserControl_Show", [this] {
    AñadirCaptions();
    InicializarLista();
    GuardarMedidas();
    RellenarListaDeclarados();
  });
}

bool ctrListaDeclarados::eventFilter(QObject* objeto, QEvent* evento) {
  if (evento->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
    if (objeto == lblNifLista_)
      Atender("lblNifLista_Click", [this] { Ordenar(TablaDeclarados::kNif); });
    else if (objeto == lblNombreLista_)
      Atender("lblNombreLista_Click", [this] { Ordenar(TablaDeclarados::kNombre); });
    else if (objeto == lblCDTL_)
      Atender("lblCDTL_Click", [this] { Ordenar(TablaDeclarados::kLibro); });
  }
  return QWidget::eventFilter(objeto, evento);
}

void ctrListaDeclarados::AñadirCaptions() {
  lblNifLista_->setText(u' ' + Texto(136));
  lblNombreLista_->setText(u' ' + Texto(215));
  lblCDTL_->setText(u' ' + Texto(217));
  lblCDO_->setText(u' ' + Texto(218));
  lblImporteOpe_->setText(u' ' + Texto(342));
  cmdBorrar_->setText(Texto(196));
  cmdCrearDeclarado_->setText(Texto(199));
  cmdEditar_->setText(Texto(195));
  cmdCerrar_->setText(Texto(197));
}

void ctrListaDeclarados::InicializarLista() {
  ConLugarDelante(QStringLiteral("ctrListaDeclarados.InicializarLista"), [this] {
    // The rows stay: the fill replaces them, and lays the list out by them
    // once they are read.
    for (int c = 0; c < TablaDeclarados::kColumnas; ++c)
      lsvDeclarados_->setColumnWidth(c, Pixeles(kAnchos[static_cast<size_t>(c)]));
    lsvDeclarados_->setColumnHidden(TablaDeclarados::kClave, true);
    const int suma = std::accumulate(kAnchos.begin(), kAnchos.end(), 0);
    anchoLista_ = suma + 20;
    PonerAncho(lsvDeclarados_, anchoLista_);
    PonerAncho(shpMarco1_3_, suma + 50);
    int izquierda =
        kIzquierdaLista + kAnchos[TablaDeclarados::kClave] + kAnchos[TablaDeclarados::kIcono];
    int ancho = kAnchos[TablaDeclarados::kNif] + 10;
    Colocar(lblNifLista_, shpNifLista_, izquierda, ancho);
    izquierda += ancho;
    ancho = kAnchos[TablaDeclarados::kNombre] + 26;
    Colocar(lblNombreLista_, shpNombreLista_, izquierda, ancho);
    izquierda += ancho - 20;
    ancho = kAnchos[TablaDeclarados::kLibro] + 14;
    Colocar(lblCDTL_, shpCDTL_, izquierda, ancho);
    izquierda += ancho - 20;
    ancho = kAnchos[TablaDeclarados::kOperacion] + 16;
    Colocar(lblCDO_, shpCDO_, izquierda, ancho);
    izquierda += ancho;
    Colocar(lblImporteOpe_, shpImporteOpe_, izquierda, kAnchoImporte);
  });
}

void ctrListaDeclarados::GuardarMedidas() {
  anchoListaDesplazable_ = anchoLista_ + 230;
  anchoMarcoDesplazable_ = anchoLista_ + 250;
  anchoImporteDesplazable_ = kAnchoImporte + 220;
}

void ctrListaDeclarados::AjustarColumnaImporte(bool hayTabla, int filas) {
  if (!hayTabla) return;
  if (filas <= kFilasALaVista) {
    InicializarLista();
    return;
  }
  PonerAncho(lsvDeclarados_, anchoListaDesplazable_);
  PonerAncho(shpMarco1_3_, anchoMarcoDesplazable_);
  PonerAncho(shpImporteOpe_, anchoImporteDesplazable_);
  PonerAncho(lblImporteOpe_, anchoImporteDesplazable_);
}

void ctrListaDeclarados::RellenarListaDeclarados() {
  ConLugarDelante(QStringLiteral("ctrListaDeclarados.RellenarListaDeclarados"), [this] {
    try {
      cListaDeclaraciones& declaracion = objListaDeclaraciones();
      bool hayTabla = false;
      {
        // The rows go straight from the store into the list; the reader is
        // done before the current record is loaded.
        const auto lector = objDeclarado().LeerDeclarados(declaracion.CodDecla);
        tabla_->Vaciar();
        Kendrum::FilaTablaDeclarados primera;
        hayTabla = lector->Siguiente(primera);
        // No rows: the return may be gone (another copy of the program).
        if (!hayTabla) ExigirDeclaracion(declaracion.CodDecla);
        if (hayTabla) {
          // The count the returns window knew stands for the rows to read:
          // counting them first would read them twice.
          const int32_t esperadas = qMax(declaracion.NoDeclarados, 1);
          IniciarProgresoCarga(esperadas);
          const int32_t leidas = CargarFilas(*lector, primera, esperadas);
          // All rows read: the progress passes its maximum, whatever was
          // expected, which closes it.
          if (leidas > 0) AvanzarProgreso(qMax(leidas, ProgresoMaximo - ProgresoActual) + 1);
        }
        AjustarColumnaImporte(hayTabla, tabla_->rowCount());
      }
      if (hayTabla) {
        HabilitarPrincipal();
        lsvDeclarados_->viewport()->update();
        SeleccionarActual();
      }
      declaracion.NoDeclarados = tabla_->rowCount();
      emit Contados(declaracion.NoDeclarados);
      HabilitarBotones();
    } catch (...) {
      BarraDeProgreso().Descargar();
      HabilitarPrincipal();
      throw;
    }
  });
}

void ctrListaDeclarados::IniciarProgresoCarga(int32_t maximo) {
  ProgresoMaximo = maximo;
  frmBarraDeProgreso_718& barra = BarraDeProgreso();
  const QPoint origen = lsvDeclarados_->mapToGlobal(QPoint(0, 0));
  barra.move(origen.x() + (lsvDeclarados_->width() - barra.width()) / 2,
             origen.y() + lsvDeclarados_->height() / 2);
  barra.setTitulo(Texto(418));
  DeshabilitarPrincipal();
  barra.show();
  barra.repaint();
}

int32_t ctrListaDeclarados::CargarFilas(Kendrum::LectorTablaDeclarados& lector,
                                        const Kendrum::FilaTablaDeclarados& primera,
                                        int32_t esperadas) {
  FilasDeclarados leidas;
  leidas.Reservar(static_cast<size_t>(esperadas));
  const auto vista = [](QByteArrayView texto) {
    return std::string_view(texto.data(), static_cast<size_t>(texto.size()));
  };
  const auto anadir = [&](const Kendrum::FilaTablaDeclarados& fila) {
    leidas.Anadir(fila.csdo,
                  {vista(fila.nif), vista(fila.nombre), vista(fila.cdtl), vista(fila.cdo)},
                  fila.imptf / 100);
  };
  anadir(primera);
  Kendrum::FilaTablaDeclarados fila;
  int32_t filas = 1;
  bool completa = true;
  while (lector.Siguiente(fila)) {
    anadir(fila);
    if (++filas % kPasoProgreso != 0) continue;
    // More rows than expected (another copy of the program added some):
    // the bar makes room instead of closing before the end.
    if (ProgresoActual + kPasoProgreso >= ProgresoMaximo)
      ProgresoMaximo = 2 * (ProgresoActual + kPasoProgreso);
    if (AvanzarProgreso(kPasoProgreso)) {
      completa = false;
      break;
    }
  }
  tabla_->Cargar(std::move(leidas));
  return completa ? filas : 0;
}

void ctrListaDeclarados::SeleccionarActual() {
  const int filas = tabla_->rowCount();
  if (filas == 0) return;
  cDeclarado& declarado = objDeclarado();
  if (declarado.CSDO == 0) {
    // No current record (a new one was abandoned): the last row becomes it.
    SeleccionarUltimo(lsvDeclarados_);
    declarado.CSDO = tabla_->Clave(filas - 1);
    declarado.CargarDeclarado();
  } else {
    // A key no longer listed is that of a record just deleted.
    const int fila = tabla_->FilaDeClave(declarado.CSDO);
    SeleccionarElemento(lsvDeclarados_, fila < 0 ? 1 : fila + 1);
  }
  MostrarActual(lsvDeclarados_);
}

void ctrListaDeclarados::HabilitarBotones() {
  const bool hayFilas = tabla_->rowCount() > 0;
  cmdEditar_->setEnabled(hayFilas);
  cmdBorrar_->setEnabled(hayFilas);
}

void ctrListaDeclarados::Ordenar(int columna) {
  tabla_->Ordenar(static_cast<TablaDeclarados::Columna>(columna));
  MostrarActual(lsvDeclarados_);
}

int32_t ctrListaDeclarados::ClaveSeleccionada() const {
  const QModelIndexList seleccion = lsvDeclarados_->selectionModel()->selectedRows();
  return seleccion.isEmpty() ? 0 : seleccion.first().data(TablaDeclarados::kRolClave).toInt();
}

void ctrListaDeclarados::cmdCrearDeclarado_Click() {
  objDeclarado().InicializarDeclarado();
  emit InsertarControlDeclarado();
}

void ctrListaDeclarados::cmdEditar_Click() {
  const int32_t clave = ClaveSeleccionada();
  if (clave == 0) return;
  cDeclarado& declarado = objDeclarado();
  declarado.CSDO = clave;
  declarado.CargarDeclarado();
  emit InsertarControlDeclarado();
}

void ctrListaDeclarados::cmdBorrar_Click() {
  const int32_t clave = ClaveSeleccionada();
  if (clave == 0) return;
  cDeclarado& declarado = objDeclarado();
  declarado.CSDO = clave;
  declarado.CSCI = objListaDeclaraciones().CodDecla;
  declarado.EliminarDeclarado();
  RellenarListaDeclarados();
}

void ctrListaDeclarados::cmdCerrar_Click() { emit descarga(ModoDescarga::Cerrar); }
