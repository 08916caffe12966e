# The Engineer wheedles, and ends on a question.
length 1.4
level -12 at 1
punch 2

voice  0     0.5   -2  say=mimelu pitch=400,350,390,300,270 size=0.8 flutter=58,0.35 vibrato=8,0.4
voice  0.62  0.72   0  say=sabidowee pitch=290,330,280,300,380,560 size=0.8 flutter=58,0.35
