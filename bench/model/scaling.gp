# Time against nodes for each operation, model and peer, from the data that
# bench/model/report.py writes. Call with
#   gnuplot -e "data='model.dat'; chart='scaling.png'" bench/model/scaling.gp
set terminal pngcairo size 900,760 font ",9"
set output chart
set multiplot layout 3,2 title "Option tree model and QStandardItemModel: time against nodes; log scales" font ",12"
set logscale xy
set xrange [7000:1400000]
set xtics ("10k" 10000, "100k" 100000, "1M" 1000000)
set ylabel "µs"
set grid
set key below horizontal
titles = "'Build the tree' 'Check the root' 'Uncheck the root' 'Check the root, in a shown QTreeView' 'Toggle the deepest leaf'"
do for [i = 1:5] {
  set title word(titles, i)
  plot data index (i - 1) using 1:2 with linespoints lw 2 title "model", \
       '' index (i - 1) using 1:3 with linespoints lw 2 title "QStandardItemModel"
}
unset multiplot
