CQelTSTrigger
{
    tid = "523";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckClrQst
            {
                and = "1001;1002";
                or = "70000;";
                flink = "257";
                flinknextqid = "1; 2;";
            }
        }
    }
}
