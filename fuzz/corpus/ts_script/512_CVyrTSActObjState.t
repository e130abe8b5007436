CQelTSTrigger
{
    tid = "512";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActObjState
            {
                osh = "-1";
                osh_uc = "3";
            }
        }
    }
}
