# A village chatting.
loop 5
level -18 at 0.4
room 70

noise  0    5.8  -5  band=550 q=1.2 env=hold gust=6,0.4
voice  0    1.3  -2  say=mabelo-diwana pitch=120,145,115,135,100 times=4 every=1.2 scatter=0.3 vary=3
voice  0.3  1.1  -3  say=helisa-nomi pitch=230,280,215,250 size=0.87 times=4 every=1.25 scatter=0.3 vary=3
voice  0.7  1.5  -3  say=ogaru-letamoye pitch=160,140,185,150,125 times=4 every=1.2 scatter=0.4 vary=4
voice  0.1  0.9  -5  say=yadebula pitch=270,330,250,300 size=0.82 times=5 every=1 scatter=0.3 vary=4
voice  0.5  1.2  -3  say=wodenara-hu pitch=95,115,90,105 size=1.1 times=4 every=1.25 scatter=0.3 vary=2
