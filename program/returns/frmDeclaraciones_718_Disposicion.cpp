/*
 * Describes the returns window as one constant table of controls, each with its name, kind, left,
 * top, width and height, and where needed a caption number, a text length and the container it
 * sits in. Positions of a contained control count from its container's corner. The results grid
 * and the sections of the details panel repeat one pattern, so macros expand them into ordinary
 * entries, and the grid's constants also fix the panel's right edge and, through a compile-time
 * check, the window's width. Nothing here creates a control: callers read the table through a
 * view. The window's code finds its controls by these names, so a renamed entry must be renamed
 * there too.
 */
#include "program/returns/frmDeclaraciones_718_Disposicion.h"

namespace DisposicionDeclaraciones {

namespace {

using Disposicion::Tipo;

// The results grid: five columns of groups, five rows of values. A column
// is as wide as the widest total, thirteen whole digits and a sign in bold.
constexpr int kColumnaResultados = 2460;
// The distance between the left edges of neighbouring columns, not the gap between them: with
// boxes 2460 wide, a step of 2520 leaves 60 free. It has to stay larger than the column width, or
// each box would cover the start of the next. The column headings take their positions from the
// same step, so they move with the boxes. One unit more here moves the last column, and with it
// the panel's right edge, by four.
constexpr int kPasoResultados = 2520;
// Where the first value column starts, clear of the row captions on its left. Those begin at 240
// and are 2400 wide, so they end at 2640 and leave the same gap of 60 that separates the columns.
// Wider captions need a larger value here, which pushes the whole grid and the panel's right edge
// along by the same amount.
constexpr int kIzquierdaResultados = 2700;
// clang-format off
#define M718_COLUMNA_RESULTADOS(n) (kIzquierdaResultados + (n) * kPasoResultados)
// One value box of the grid, placed by its column number, counted from 0, and its top. Column 2,
// for example, starts at 2700 + 2 * 2520 = 7740 and ends at 10200, and column 3 starts at 10260.
// The two zeros after the height must stay: they fill the caption and length fields, so that the
// container's name lands in the last field. Without the container the box would be placed from the
// window's corner instead of the panel's.
#define M718_CAJA_RESULTADOS(nombre, n, arriba) \
  {nombre, Tipo::Numero, M718_COLUMNA_RESULTADOS(n), arriba, kColumnaResultados, 315, 0, 0, \
   "fraResultados"}
// A whole row of the grid: five boxes at one height, in the same column order as the headings
// lblFE, lblFR, lblBDI, lblOI and lblTotal. `fila` must be a string literal, because the names are
// made by joining adjacent literals: "CU" gives cnuFECU in column 0 at 2700 through to cnuTOTALCU
// in column 4 at 12780. The last entry has no comma after it, so each use in the table supplies
// its own. Rows are 400 apart and boxes 315 high, which leaves 85 between rows.
#define M718_FILA_RESULTADOS(fila, arriba)                                                   \
  M718_CAJA_RESULTADOS("cnuFE" fila, 0, arriba), M718_CAJA_RESULTADOS("cnuFR" fila, 1, arriba), \
  M718_CAJA_RESULTADOS("cnuBI" fila, 2, arriba), M718_CAJA_RESULTADOS("cnuOI" fila, 3, arriba), \
  M718_CAJA_RESULTADOS("cnuTOTAL" fila, 4, arriba)
// clang-format on
// The panel's right edge, within the panel.
constexpr int kDerechaResultados = M718_COLUMNA_RESULTADOS(4) + kColumnaResultados;
// Ties the grid to the window width declared elsewhere, so that one cannot change without the
// other. The terms are the frame's left position, the grid's right edge, the frame's own margin
// past that edge, and the margin between frame and window border. The right edge is 2700 + 4 *
// 2520 + 2460 = 15240, which makes the total 15600. The frame, its titles and its buttons follow
// kDerechaResultados by themselves; the window width does not, and a mismatch stops the build
// here.
static_assert(120 + kDerechaResultados + 120 + 120 == kAnchoResultados);

// One section of the details panel: caption, count, "de" and "a". The
// count boxes take a count of nine digits in bold.
// clang-format off
#define M718_SECCION_DETALLE(rotulo, etiqueta, sufijo, de, a, arriba)                     \
  {etiqueta, Tipo::Etiqueta, 240, arriba, 3300, 285, rotulo, 0, "fraDetalles"},           \
  {"cnuDetTotal" sufijo, Tipo::Numero, 3600, arriba, 1500, 315, 0, 0, "fraDetalles"},     \
  {de, Tipo::Etiqueta, 5200, arriba, 750, 285, 442, 0, "fraDetalles"},                   \
  {"cnuDetDe" sufijo, Tipo::Numero, 6000, arriba, 1300, 315, 0, 0, "fraDetalles"},        \
  {a, Tipo::Etiqueta, 7400, arriba, 700, 285, 443, 0, "fraDetalles"},                     \
  {"cnuDetA" sufijo, Tipo::Numero, 8150, arriba, 1300, 315, 0, 0, "fraDetalles"}
// clang-format on

constexpr Disposicion::Control kControles[] = {
    // The declarant strip.
    {"shpMarco1_1", Tipo::Forma, 120, 120, 10110, 1150},
    {"lblTitDeclarante", Tipo::Etiqueta, 240, 180, 4000, 255, 193},
    {"lblNIF", Tipo::Etiqueta, 240, 480, 1500, 255, 187},
    {"txtNIF", Tipo::Texto, 240, 750, 1500, 315, 0, 9},
    {"lblNombre", Tipo::Etiqueta, 1860, 480, 5100, 255, 137},
    {"txtNombre", Tipo::Texto, 1860, 750, 5100, 315, 0, 40},
    {"cmdDeclarante", Tipo::Boton, 7100, 690, 2000, 420, 200},
    {"cmdCerrar", Tipo::Boton, 9150, 690, 960, 420, 197},
    {"shpMarco1_2", Tipo::Forma, 120, 1350, 7950, 5580},
    {"lblTitDeclaraciones", Tipo::Etiqueta, 240, 1410, 4000, 255, 190},
    // The list of returns, its headings over it.
    {"fraLista", Tipo::Marco, 180, 1740, 7830, 5100},
    {"shpID", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpEjercicio", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpPeriodo", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpTipo", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpDeclarados", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpCodInt", Tipo::Forma, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblID", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblEjercicio", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblPeriodo", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblTipo", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblDeclarados", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"lblCodInt", Tipo::Etiqueta, 60, 60, 1000, 480, 0, 0, "fraLista"},
    {"shpMarco1_3", Tipo::Forma, 35, 575, 7480, 4450, 0, 0, "fraLista"},
    {"lsvDeclaraciones", Tipo::Lista, 60, 600, 7430, 4400, 0, 0, "fraLista"},
    // The return and record commands.
    {"frmBotonesDeclaracion", Tipo::Marco, 8150, 1350, 2080, 5580},
    {"lblTitDeclaracion", Tipo::Etiqueta, 60, 60, 1960, 255, 190, 0, "frmBotonesDeclaracion"},
    {"cmdCrear", Tipo::Boton, 45, 390, 1990, 390, 199, 0, "frmBotonesDeclaracion"},
    {"cmdCopiar", Tipo::Boton, 45, 810, 1990, 390, 198, 0, "frmBotonesDeclaracion"},
    {"cmdAbrirD", Tipo::Boton, 45, 1230, 1990, 390, 195, 0, "frmBotonesDeclaracion"},
    {"cmdResultados", Tipo::Boton, 45, 1650, 1990, 390, 426, 0, "frmBotonesDeclaracion"},
    {"cmdDetalles", Tipo::Boton, 45, 2070, 1990, 390, 441, 0, "frmBotonesDeclaracion"},
    {"cmdBorrarD", Tipo::Boton, 45, 2490, 1990, 390, 196, 0, "frmBotonesDeclaracion"},
    {"cmdCD", Tipo::Boton, 45, 2910, 975, 390, 0, 0, "frmBotonesDeclaracion"},
    {"cmdDVD", Tipo::Boton, 1060, 2910, 975, 390, 0, 0, "frmBotonesDeclaracion"},
    {"cmdEnvTel", Tipo::Boton, 45, 3330, 1990, 390, 346, 0, "frmBotonesDeclaracion"},
    {"lblTitDeclarados", Tipo::Etiqueta, 60, 3900, 1960, 255, 202, 0, "frmBotonesDeclaracion"},
    {"cmdEditarDeclarados", Tipo::Boton, 45, 4230, 1990, 390, 195, 0, "frmBotonesDeclaracion"},
    {"cmdImpdeclarados", Tipo::Boton, 45, 4650, 1990, 390, 348, 0, "frmBotonesDeclaracion"},
    // The header editor.
    {"frmNue", Tipo::Marco, 1500, 1740, 5100, 3300},
    {"lblTitNueDec", Tipo::Etiqueta, 60, 60, 4980, 255, 194, 0, "frmNue"},
    {"lblNueEje", Tipo::Etiqueta, 240, 480, 2200, 285, 192, 0, "frmNue"},
    {"txtNueEje", Tipo::Texto, 2550, 465, 900, 315, 0, 4, "frmNue"},
    {"lblEdPer", Tipo::Etiqueta, 240, 900, 2200, 285, 204, 0, "frmNue"},
    {"txtPeriodo", Tipo::Texto, 2550, 885, 1900, 315, 0, 15, "frmNue"},
    {"picPeriodo", Tipo::Selector, 4500, 885, 345, 315, 0, 0, "frmNue"},
    {"lblEdTipo", Tipo::Etiqueta, 240, 1320, 2200, 285, 205, 0, "frmNue"},
    {"txtTipo", Tipo::Texto, 2550, 1305, 1900, 315, 0, 15, "frmNue"},
    {"picTipo", Tipo::Selector, 4500, 1305, 345, 315, 0, 0, "frmNue"},
    {"lblEdDeclAnt", Tipo::Etiqueta, 240, 1740, 2200, 285, 347, 0, "frmNue"},
    {"txtDeclAnt", Tipo::Texto, 2550, 1725, 600, 315, 0, 2, "frmNue"},
    {"lblEdNumID", Tipo::Etiqueta, 240, 2160, 2200, 285, 345, 0, "frmNue"},
    {"txtSECDECI", Tipo::Texto, 2550, 2145, 600, 315, 0, 2, "frmNue"},
    {"cmdAceptar", Tipo::Boton, 900, 2700, 1500, 420, 106, 0, "frmNue"},
    {"cmdCancelar", Tipo::Boton, 2700, 2700, 1500, 420, 107, 0, "frmNue"},
    // The results panel.
    {"fraResultados", Tipo::Marco, 120, 1740, kDerechaResultados + 120, 5200},
    {"lblResultadosTitle", Tipo::Etiqueta, 60, 60, kDerechaResultados - 60, 255, 423, 0,
     "fraResultados"},
    {"lblTitResDeclaracion", Tipo::Etiqueta, 60, 420, kDerechaResultados - 60, 255, 214, 0,
     "fraResultados"},
    {"lblResEje", Tipo::Etiqueta, 240, 750, 1500, 255, 192, 0, "fraResultados"},
    {"txtResEje", Tipo::Texto, 240, 1020, 1500, 315, 0, 0, "fraResultados"},
    {"lblResPer", Tipo::Etiqueta, 1860, 750, 2100, 255, 204, 0, "fraResultados"},
    {"txtResPeriodo", Tipo::Texto, 1860, 1020, 2100, 315, 0, 0, "fraResultados"},
    {"lblResTipo", Tipo::Etiqueta, 4080, 750, 2300, 255, 205, 0, "fraResultados"},
    {"txtResTipo", Tipo::Texto, 4080, 1020, 2300, 315, 0, 0, "fraResultados"},
    {"lblResDeclAnt", Tipo::Etiqueta, 6500, 750, 1600, 255, 347, 0, "fraResultados"},
    {"txtResDeclAnt", Tipo::Texto, 6500, 1020, 1600, 315, 0, 0, "fraResultados"},
    {"lblResNumID", Tipo::Etiqueta, 8220, 750, 1680, 255, 345, 0, "fraResultados"},
    {"txtResSECDECI", Tipo::Texto, 8220, 1020, 1680, 315, 0, 0, "fraResultados"},
    {"lblFE", Tipo::Etiqueta, M718_COLUMNA_RESULTADOS(0), 1560, kColumnaResultados, 480, 231, 0,
     "fraResultados"},
    {"lblFR", Tipo::Etiqueta, M718_COLUMNA_RESULTADOS(1), 1560, kColumnaResultados, 480, 230, 0,
     "fraResultados"},
    {"lblBDI", Tipo::Etiqueta, M718_COLUMNA_RESULTADOS(2), 1560, kColumnaResultados, 480, 229, 0,
     "fraResultados"},
    {"lblOI", Tipo::Etiqueta, M718_COLUMNA_RESULTADOS(3), 1560, kColumnaResultados, 480, 424, 0,
     "fraResultados"},
    {"lblTotal", Tipo::Etiqueta, M718_COLUMNA_RESULTADOS(4), 1560, kColumnaResultados, 480, 304, 0,
     "fraResultados"},
    {"lblDO", Tipo::Etiqueta, 240, 2100, 2400, 315, 191, 0, "fraResultados"},
    {"lblBI", Tipo::Etiqueta, 240, 2500, 2400, 315, 363, 0, "fraResultados"},
    {"lblCU", Tipo::Etiqueta, 240, 2900, 2400, 315, 364, 0, "fraResultados"},
    {"lblITF", Tipo::Etiqueta, 240, 3300, 2400, 315, 425, 0, "fraResultados"},
    {"lblBIC", Tipo::Etiqueta, 240, 3700, 2400, 315, 366, 0, "fraResultados"},
    M718_FILA_RESULTADOS("ND", 2100),
    M718_FILA_RESULTADOS("BI", 2500),
    M718_FILA_RESULTADOS("CU", 2900),
    // BIC holds the invoice totals and ITF the cost bases, under the crossed
    // captions the window has always had.
    M718_FILA_RESULTADOS("BIC", 3300),
    M718_FILA_RESULTADOS("ITF", 3700),
    {"cmdImpResultados", Tipo::Boton, kDerechaResultados - 3600, 4650, 1700, 420, 201, 0,
     "fraResultados"},
    {"cmdCerrarRtados", Tipo::Boton, kDerechaResultados - 1700, 4650, 1700, 420, 197, 0,
     "fraResultados"},
    // The details panel.
    {"fraDetalles", Tipo::Marco, 120, 1740, 10110, 5200},
    {"lblDetDetalles", Tipo::Etiqueta, 60, 60, 9990, 255, 441, 0, "fraDetalles"},
    {"lblDetEjer", Tipo::Etiqueta, 240, 390, 1500, 255, 192, 0, "fraDetalles"},
    {"txtDetEje", Tipo::Texto, 240, 660, 1500, 315, 0, 0, "fraDetalles"},
    {"lblDetPeriodo", Tipo::Etiqueta, 1860, 390, 2100, 255, 204, 0, "fraDetalles"},
    {"txtDetPeriodo", Tipo::Texto, 1860, 660, 2100, 315, 0, 0, "fraDetalles"},
    {"lblDetTipo", Tipo::Etiqueta, 4080, 390, 2300, 255, 205, 0, "fraDetalles"},
    {"txtDetTipo", Tipo::Texto, 4080, 660, 2300, 315, 0, 0, "fraDetalles"},
    {"lblDetDeclaAnt", Tipo::Etiqueta, 6500, 390, 1600, 255, 347, 0, "fraDetalles"},
    {"txtDetDeclAnt", Tipo::Texto, 6500, 660, 1600, 315, 0, 0, "fraDetalles"},
    {"lblDetCodSeq", Tipo::Etiqueta, 8220, 390, 1680, 255, 345, 0, "fraDetalles"},
    {"txtDetSECDECI", Tipo::Texto, 8220, 660, 1680, 315, 0, 0, "fraDetalles"},
    {"lblNoTotalFac", Tipo::Etiqueta, 240, 1200, 5000, 285, 444, 0, "fraDetalles"},
    {"cnuDetTotal", Tipo::Numero, 6000, 1185, 1500, 315, 0, 0, "fraDetalles"},
    M718_SECCION_DETALLE(231, "lblDetExp", "Exp", "lblDetDeExp", "lblDetAExp", 1680),
    M718_SECCION_DETALLE(231, "lblDetExpI", "ExpIGIC", "lblDetDeExpI", "lblDetAExpI", 2070),
    M718_SECCION_DETALLE(229, "lblDetBieInv", "Bie", "lblDetDeBie", "lblDetABie", 2460),
    M718_SECCION_DETALLE(229, "lblDetBieInvI", "BieIGIC", "lblDetDeBieI", "lblDetABieI", 2850),
    M718_SECCION_DETALLE(230, "lblDetRec", "Rec", "lblDetDeRec", "lblDetARec", 3240),
    M718_SECCION_DETALLE(230, "lblDetRecI", "RecIGIC", "lblDetDeRecI", "lblDetARecI", 3630),
    M718_SECCION_DETALLE(228, "lblDetOpeInt", "Intra", "lblDetDeIntra", "lblDetAIntra", 4020),
    {"cmdGrabarDet", Tipo::Boton, 4400, 4650, 1700, 420, 213, 0, "fraDetalles"},
    {"cmdImprimirDet", Tipo::Boton, 6300, 4650, 1700, 420, 201, 0, "fraDetalles"},
    {"cmdCerrarDet", Tipo::Boton, 8200, 4650, 1700, 420, 197, 0, "fraDetalles"},
};

#undef M718_FILA_RESULTADOS
#undef M718_COLUMNA_RESULTADOS
#undef M718_CAJA_RESULTADOS
#undef M718_SECCION_DETALLE

}  // namespace

// The only way to the table from outside, since the array is local to this file. The view copies
// nothing and stays valid for the whole run because the array has static storage, and its length
// follows the entries, so adding a control needs no count updated. Entries come in table order,
// with every container ahead of the controls that name it; a new entry should keep to that. The
// header editor and the two panels share the area below the declarant strip with the list, so
// their overlapping coordinates are intended and the window's mode decides what shows. The list's
// headings all carry the same position and size, so their final places are not to be read from
// here.
std::span<const Disposicion::Control> Controles() { return kControles; }

}  // namespace DisposicionDeclaraciones
