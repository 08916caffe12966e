# An enemy falls: "argh".
length 0.46
level -12 at 0.2
punch 5

voice  0.01  0.42   0  say=aarg pitch=175,205,160,105 env=arch flutter=41,0.5 breath=0.2
noise  0     0.07  -5  band=1200
