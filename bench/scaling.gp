# Time against size for every operation, control, peer and floor, from the
# medians the benchmark writes with --chart_data. Call with
#   gnuplot -e "data='medians.dat'; chart='scaling.png'" bench/scaling.gp
titles = system("sed -n 's/^# //p' " . data)
set terminal pngcairo size 900,1250 font ",9"
set output chart
set multiplot layout 5,2 title "Time against items (groups of 1,000 or one flat list); log scales" font ",12"
set logscale xy
set xrange [800:40000]
set xtics ("1k" 1000, "5k" 5000, "10k" 10000, "20k" 20000, "32k" 32000)
set ylabel "µs"
set grid
set key below horizontal
do for [i = 1:words(titles)] {
  set title word(titles, i)
  plot data index (i - 1) using 1:2 with linespoints lw 2 title "control", \
       '' index (i - 1) using 1:3 with linespoints lw 2 title "Qt peer", \
       '' index (i - 1) using 1:4 with linespoints lw 1 dt 2 title "floor"
}
unset multiplot
