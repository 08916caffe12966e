# An enemy falls: "nooo".
length 0.56
level -12 at 0.2
punch 4

voice  0  0.52   0  say=noou pitch=190,215,170,110 vibrato=7,0.5 env=1,1,0.9,0.5,0
noise  0  0.06  -7  band=1000,500
