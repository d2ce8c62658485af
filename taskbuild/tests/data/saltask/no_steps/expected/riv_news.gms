SETS nt        /K1,I1,V1,U1,R1,total /; 
SETS n1(nt)    /K1,I1,V1,U1,R1,total /; 
SETS i(n1) supplies /  
I1
 /; 
SETS r(n1) users    /  
U1
 /; 
SETS rl(n1) mouth    /  
R1
 /; 
SETS k(n1) simple+control/  
K1
 /; 
SETS c(n1) control and supplies 
                    /  
I1
 /; 
SETS V(n1) lakes       
                    /  
V1
 /; 
PARAMETERS  V_BEG(N1)
                   /  
V1       95.50
 /; 
PARAMETERS  V_BEG_s(N1)
                   /  
V1      1.2500
 /; 
SETS duga          /  
V1_I1
K1_V1
U1_K1
R1_K1
outside /; 
Alias(duga,duga2);
Set  conec_du(duga,N1)/
V1_I1.V1
K1_V1.K1
U1_K1.U1
R1_K1.R1
/;
Set  conec_ud(N1,duga)/
I1.V1_I1
V1.K1_V1
K1.U1_K1
K1.R1_K1
/;
set DUGA1(DUGA);                                         
LOOP(N1,DUGA1(duga)$(conec_DU(duga,N1) and C(n1))=yes;); 
Set  conec_udp1(N1,duga) /total.outside/ ;                             
Set  conec_UDP2(duga,N1) /outside.TOTAL/ ;                             
Set  conec_UDP3(DUGA)  ;                                               
Set  conec_UDP(N1,DUGA)  ;    
conec_udp1(N1,duga)=yes$(conec_ud(N1,duga) and v(n1));                 
conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));                 
conec_udp(N1,duga)=yes$(conec_UDP2(duga,N1) OR conec_udp1(N1,duga)) ;  
PARAMETER FFF(N1,DUGA),FUF(DUGA);                                      
FFF(N1,DUGA)=0;                                                        
FFF(N1,DUGA)=1$conec_udp(N1,duga);                                     
FUF(DUGA)=SUM(N1,FFF(N1,DUGA));                                        
LOOP(DUGA, IF (FUF(DUGA)>1, conec_UDP3(DUGA)=YES););                   
parameter p1,p2,p3,p4,P5;
$INCLUDE '<W>DIGITS.IN';
SETS mt        /M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12,M13,M14,M15,M16,M17,M18,M19,M20,M21,M22,M23,M24,M25,M26,M27,M28,M29,M30,M31,M32,M33,M34,M35,M36,total /; 
SETS m(mt)    /M1,M2,M3,M4,M5,M6,M7,M8,M9,M10,M11,M12,M13,M14,M15,M16,M17,M18,M19,M20,M21,M22,M23,M24,M25,M26,M27,M28,M29,M30,M31,M32,M33,M34,M35,M36 /; 
PARAMETERS    en_up(n1)   /  V1 180.0000 /; 
PARAMETERS    en_lo(n1)   /  V1  12.0000 /; 
PARAMETERS    H_0(n1)     /  V1 310.0000 /; 
PARAMETERS    kpda(n1)    /  V1   0.1000 /; 
PARAMETERS    kpdb(n1)    /  V1   0.3000 /; 
PARAMETERS    kpdc(n1)    /  V1   0.5000 /; 
PARAMETERS    k_nba(n1)   /  V1   0.2000 /; 
PARAMETERS    k_nbb(n1)   /  V1   0.4000 /; 
PARAMETERS    k_nbc(n1)   /  V1   0.6000 /; 
     
PARAMETERS    a11(n1)        /  V1   1.6000 /; 
PARAMETERS    b11(n1)        /  V1   0.0300 /; 
PARAMETERS aa(n1);
PARAMETERS bb(n1);
   bb(n1)$(a11(n1)):=((a11(n1)-1)/a11(n1))$(a11(n1));              
   aa(n1)$(a11(n1)):=(a11(n1)*b11(n1)/(b11(n1)**bb(n1)))$(a11(n1));
*  a33:=(a11-1)/a11; b33:=a11*b11/(exp(a33*ln(b11)));              
     
     
PARAMETERS cc(n1)  ;
PARAMETERS dd(n1)  ;
 cc(n1)$(a11(n1)):=(1/b11(n1))**(1/a11(n1) );   
 dd(n1)$(a11(n1)):=1/a11(n1);                   
PARAMETERS    hh(n1)        /  V1 310.0000 /; 
PARAMETERS   kpd(n1)        /  V1   0.8000 /; 
PARAMETERS    ee(m)         /  m1   0.0000,m2   0.0000,m3   0.0000,m4   0.0000,m5   0.0000,
m6   0.0000,m7   0.0000,m8   0.0000,m9   0.0000,m10   0.0000,
m11   0.0000,m12   0.0000,m13   0.0000,m14   0.0000,m15   0.0000,
m16   0.0000,m17   0.0000,m18   0.0000,m19   0.0000,m20   0.0000,
m21   0.0000,m22   0.0000,m23   0.0000,m24   0.0000,m25   0.0000,
m26   0.0000,m27   0.0000,m28   0.0000,m29   0.0000,m30   0.0000,
m31   0.0000,m32   0.0000,m33   0.0000,m34   0.0000,m35   0.0000,
m36   0.0000 /; 
PARAMETERS  time(m)         /  m1   0.0864,m2   0.0864,m3   0.0864,m4   0.0864,m5   0.0864,
m6   0.0864,m7   0.0864,m8   0.0864,m9   0.0864,m10   0.0864,
m11   0.0864,m12   0.0864,m13   0.0864,m14   0.0864,m15   0.0864,
m16   0.0864,m17   0.0864,m18   0.0864,m19   0.0864,m20   0.0864,
m21   0.0864,m22   0.0864,m23   0.0864,m24   0.0864,m25   0.0864,
m26   0.0864,m27   0.0864,m28   0.0864,m29   0.0864,m30   0.0864,
m31   0.0864,m32   0.0864,m33   0.0864,m34   0.0864,m35   0.0864,
m36   0.0864 /; 
PARAMETERS   ret(n1)        /  U1   0.2500 /; 
PARAMETERS   reb(n1)        /  U1   0.1000 /; 
scalar cek /10/; 
table supl(n1,m) 
              m1        m2        m3        m4        m5         
i1          0.432     0.518     0.605     0.086     0.086  

      +       m6        m7        m8        m9        m10        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m11       m12       m13       m14       m15        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m16       m17       m18       m19       m20        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m21       m22       m23       m24       m25        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m26       m27       m28       m29       m30        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m31       m32       m33       m34       m35        
i1          0.086     0.086     0.086     0.086     0.086  

      +       m36        
i1          0.086  
 ;
table supls(n1,m) 
              m1        m2        m3        m4        m5         
i1          0.450     0.550     0.650     0.250     0.250  

      +       m6        m7        m8        m9        m10        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m11       m12       m13       m14       m15        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m16       m17       m18       m19       m20        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m21       m22       m23       m24       m25        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m26       m27       m28       m29       m30        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m31       m32       m33       m34       m35        
i1          0.250     0.250     0.250     0.250     0.250  

      +       m36        
i1          0.250  
 ;
*supls(n1,m)=supl(n1,m)*supls(n1,m);
table reqr(n1,m) 
              m1        m2        m3        m4        m5         
u1          0.173     0.216     0.259     0.086     0.086  

      +       m6        m7        m8        m9        m10        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m11       m12       m13       m14       m15        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m16       m17       m18       m19       m20        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m21       m22       m23       m24       m25        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m26       m27       m28       m29       m30        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m31       m32       m33       m34       m35        
u1          0.086     0.086     0.086     0.086     0.086  

      +       m36        
u1          0.086  
 ;
table reqrs(n1,m) 
              m1        m2        m3        m4        m5         
u1          0.700     0.800     0.900     0.500     0.500  

      +       m6        m7        m8        m9        m10        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m11       m12       m13       m14       m15        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m16       m17       m18       m19       m20        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m21       m22       m23       m24       m25        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m26       m27       m28       m29       m30        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m31       m32       m33       m34       m35        
u1          0.500     0.500     0.500     0.500     0.500  

      +       m36        
u1          0.500  
 ;
table reqm(n1,m) 
              m1        m2        m3        m4        m5         
r1         13.000    10.000   -12.500    11.000    11.000  

      +       m6        m7        m8        m9        m10        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m11       m12       m13       m14       m15        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m16       m17       m18       m19       m20        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m21       m22       m23       m24       m25        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m26       m27       m28       m29       m30        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m31       m32       m33       m34       m35        
r1         11.000    11.000    11.000    11.000    11.000  

      +       m36        
r1         11.000  
 ;
PARAMETER BACK(N1,M);  BACK(N1,M)=1;                      
LOOP(N1,LOOP(M,IF (reqm(n1,m)<0,BACK(N1,M)=-1);););       
REQM(N1,M)=ABS(REQM(N1,M));                            
      reqm(n1,m) = reqm(n1,m)*1000;
      reqr(n1,m) = reqr(n1,m)+reqm(n1,m);
$INCLUDE '<W>equatios';
